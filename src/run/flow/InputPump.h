#pragma once

#include "core/controls/ControlManager.h"
#include "core/controls/IControllable.h"
#include "engine/scene/Component.h"

namespace Brackenmill::GameTemplate {

/// Pumps the input hub in a scene that has no game manager to do it. As a controllable it ignores everything.
template <class Self>
class InputPump : public engine::Component, public Tarnwell::Controls::IControllable {
public:
    /// The one created last.
    static inline engine::Ref<Self> instance;

    void ResetInputs() override {}
    void NotifyInputPressed(int, engine::Vec2, float) override {}
    void NotifyInputMoved(int, engine::Vec2, engine::Vec2, float) override {}
    void NotifyInputHeld(int, engine::Vec2, float) override {}
    void NotifyInputReleased(int, engine::Vec2, float) override {}
    void NotifyAttitudeChanged(engine::Quat, float) override {}

private:
    void HandleCreate() override {
        instance = static_cast<Self*>(this);
        Tarnwell::Controls::ControlManager::Instance().AddControllable(this);
    }
    void Update() override { Tarnwell::Controls::ControlManager::Instance().ManualUpdate(); }
};

}  // namespace Brackenmill::GameTemplate
