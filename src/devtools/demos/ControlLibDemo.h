/*
 * Declares a component that owns one set of gesture controls, the settings for its swipes and
 * references to the widgets that change and show them.
 */
#pragma once

#include "core/controls/SimpleGameControls.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Slider;
class Toggle;
}  // namespace engine

namespace Tarnwell::Controls::Demo {

/// Shows what a controllable knows of the touches, and lets one tune and lock it: `gallery controls`.
class ControlLibDemo final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ControlLibDemo>& type);

    void OnControlStartedToggleChanged(bool value);
    void OnSwipeOnMoveToggleChanged(bool value);
    /// In centimetres.
    void OnSwipeCmDistanceChanged(float distance);
    void OnSwipeTimeChanged(float time);
    void SetLockA(bool doLock);
    void SetLockB(bool doLock);

private:
    void HandleCreate() override;
    void HandleDestroy() override;
    void Update() override;

    // To be called after each change to the three swipe fields, since a new value does not reach
    // m_Controls by itself.
    void HandOverThresholds();

    // Held by value, so its life ends with the component; HandleDestroy stops it first if it is
    // still registered.
    SimpleGameControls m_Controls;
    // In square centimetres: 0.6 stands for a swipe of about 0.77 cm.
    float m_SwipeMinCmDistanceSqr = 0.6f;
    float m_SwipeTimeThreshold = 0.25f;  ///< Seconds.
    bool m_SwipeOnMove = false;
    engine::Ref<engine::Label> m_DistanceText;
    engine::Ref<engine::Label> m_TimeText;
    engine::Ref<engine::Label> m_DebugText;

    // HandleCreate subscribes to these five toggles and sliders, so they have to be set before it
    // runs.
    engine::Ref<engine::Toggle> m_StartedToggle;
    engine::Ref<engine::Toggle> m_SwipeOnMoveToggle;
    engine::Ref<engine::Toggle> m_LockAToggle;
    engine::Ref<engine::Toggle> m_LockBToggle;
    engine::Ref<engine::Slider> m_DistanceSlider;
    engine::Ref<engine::Slider> m_TimeSlider;
};

}  // namespace Tarnwell::Controls::Demo
