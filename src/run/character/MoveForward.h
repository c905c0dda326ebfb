#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Carries the runner along the track. Its owner steps it at every fixed step.
class MoveForward final : public engine::Component {
public:
    static constexpr std::string_view FORWARD_SPEED_ID = "ForwardSpeed";
    static constexpr std::string_view TARGET_POS_ID = "TargetPosition";

    static void Describe(engine::TypeInfo<MoveForward>& type);

    /// Sets off towards the library's speed.
    void Initialization();
    void StopMove() { m_CanMove = false; }
    void ActiveMove() { m_CanMove = true; }

    /// Eases the speed towards its target.
    void ManualUpdate();
    /// One step of that easing, at `rate` units a second each second.
    static float UpdateForwardSpeed(float currentSpeed, float targetSpeed, float rate);
    /// Advances. Returns the speed as a share of its target, or 0 when stopped.
    float ManualLateUpdate();
    /// One step along the track, even while stopped.
    void Move();

    static float GetSpeedWithMultiplicator(float speed);
    /// Units a second, with the library's multiplier.
    float CurrentForwardSpeed() const { return GetSpeedWithMultiplicator(m_CurrentForwardSpeed); }
    void SetForwardSpeed(float speed, bool instant);
    /// Sets the rate of the easing so that the present gap closes in that time.
    void SetChangeForwardSpeedDuration(float duration);
    /// The easing pulls against this, and brings the target speed back afterwards.
    void SetForwardSpeedByAnim(float speed, float duration);
    void StopForwardSpeedByAnim();
    /// Glides to that z at the present speed.
    void SetForwardPosition(float position);
    void StopForwardPosition();

    float m_ChangeForwardSpeedDuration = 1;  ///< Seconds from standing to full speed.

private:
    float m_CurrentForwardSpeed = 0;  ///< Without the multiplier, like the target.
    float m_TargetForwardSpeed = 0;
    float m_CurrentSpeedToForwardSpeed = 0;  ///< The rate of the easing.
    bool m_CanMove = false;
};

}  // namespace sablewing::QXJ
