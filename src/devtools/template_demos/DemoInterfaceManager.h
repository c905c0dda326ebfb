/*
 * Connects the wheel's canvas, set through the described field, to the state changes of the base
 * interface manager.
 */
#pragma once

#include "meta/fortune_wheel/FortuneWheelScreen.h"

namespace Tarnwell::FortuneWheel {

/// Shows the wheel at every change of state.
class DemoInterfaceManager final : public Templates::Core::BaseInterfaceManager {
public:
    static void Describe(engine::TypeInfo<DemoInterfaceManager>& type) {
        type.Base<BaseInterfaceManager>();
        type.Field("m_CanvasFortuneWheel", &DemoInterfaceManager::m_CanvasFortuneWheel);
    }

private:
    // The state is not looked at, and nothing is hidden here.
    void Load(Templates::Core::State) override { m_CanvasFortuneWheel->Show(); }

    engine::Ref<CanvasFortuneWheel> m_CanvasFortuneWheel;
};

}  // namespace Tarnwell::FortuneWheel
