#pragma once

#include "core/base/Singletons.h"
#include "core/controls/SimpleGameControls.h"

namespace Tarnwell::Templates::Core {

/// Installs the one-finger controls, and pumps the input hub.
class ControlsManager final : public Tarnwell::Core::Singletons::SceneSingleton<ControlsManager> {
private:
    void HandleCreate() override { InitializeControls(); }
    void Update() override;
    void InitializeControls();

    Controls::SimpleGameControls m_GameControls;
};

}  // namespace Tarnwell::Templates::Core
