/*
 * Ties a scene to shared services: it gives the input hub its controls and drives it from each
 * Update, exposes the flash and shake widgets as named fields, and plays a light haptic tick.
 */
#include "meta/templates/HostServices.h"

#include "core/controls/ControlManager.h"
#include "core/haptics/HapticsManager.h"

namespace Tarnwell::Templates::Core {

void ControlsManager::InitializeControls() {
    Controls::ControlManager::Instance().SetExclusiveControllable(m_GameControls);
}

void ControlsManager::Update() {
    Controls::ControlManager::Instance().ManualUpdate();
}

void WidgetManager::Describe(engine::TypeInfo<WidgetManager>& type) {
    type.Field("m_Flash", &WidgetManager::m_Flash);
    type.Field("m_Shaker", &WidgetManager::m_Shaker);
}

void PlayLightImpact() {
    if (const auto haptics = Haptics::HapticsManager::Instance()) haptics->Haptics(engine::HapticType::LightImpact);
}

}  // namespace Tarnwell::Templates::Core
