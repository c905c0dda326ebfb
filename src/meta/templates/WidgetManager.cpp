/*
 * Exposes the two widget references under the string names that the type description knows them
 * by.
 */
#include "meta/templates/WidgetManager.h"

namespace Tarnwell::Templates::Core {

void WidgetManager::Describe(engine::TypeInfo<WidgetManager>& type) {
    type.Field("m_Flash", &WidgetManager::m_Flash);
    type.Field("m_Shaker", &WidgetManager::m_Shaker);
}

}  // namespace Tarnwell::Templates::Core
