/*
 * Registers the loadable fields of graphics and shadows, and marks the object's UI as changed when
 * a graphic starts or stops catching presses.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Describe(TypeInfo<Graphic>& type) {
    type.Base<UiComponent>();
    type.Field("color", &Graphic::m_Color);
    type.Field("raycastTarget", &Graphic::m_RaycastTarget);
}

void Graphic::SetRaycastTarget(bool catches) {
    if (catches != m_RaycastTarget) Object().MarkUiChanged();
    m_RaycastTarget = catches;
}

void Shadow::Describe(TypeInfo<Shadow>& type) {
    type.Field("color", &Shadow::m_Color);
    type.Field("distance", &Shadow::m_Distance);
}

}  // namespace engine
