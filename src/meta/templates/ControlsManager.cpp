/*
 * Gives the input hub its exclusive controls on creation, then drives the hub by hand from each
 * Update.
 */
#include "meta/templates/ControlsManager.h"

#include "core/controls/ControlManager.h"

namespace Tarnwell::Templates::Core {

void ControlsManager::InitializeControls() {
    Controls::ControlManager::Instance().SetExclusiveControllable(m_GameControls);
}

void ControlsManager::Update() {
    Controls::ControlManager::Instance().ManualUpdate();
}

}  // namespace Tarnwell::Templates::Core
