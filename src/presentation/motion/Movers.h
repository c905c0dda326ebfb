#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Both movers are stepped by their owner. In content they are `Widgets.MoveForward` and `Widgets.MoveLateral`.
namespace Tarnwell::Widgets {

/// Moves its object along its own forward axis, at a speed that eases towards a target.
class MoveForward final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<MoveForward>& type);

    void StartMove() { m_CanMove = true; }
    /// At once.
    void StopMove();
    void ManualUpdate(float deltaTime);

    void SetForwardSpeed(float speed, bool instant);
    void SetAccelerationSpeed(float acceleration) { m_AccelerationSpeed = acceleration; }
    void SetDecelerationSpeed(float deceleration) { m_DecelerationSpeed = deceleration; }
    float CurrentForwardSpeed() const { return m_CurrentForwardSpeed; }
    /// The share of the target speed, for an animator; 0 when the target is 0.
    float GetCurrentAnimationSpeed() const { return m_ForwardSpeed == 0 ? 0 : m_CurrentForwardSpeed / m_ForwardSpeed; }

private:
    static constexpr float TOLERANCE = 0.01f;

    float m_ForwardSpeed = 10;      ///< Units a second.
    float m_AccelerationSpeed = 1;  ///< Units a second squared.
    float m_DecelerationSpeed = 1;
    bool m_CanMove = false;
    float m_CurrentForwardSpeed = 0;
};

/// Turns a horizontal drag into a local x between two limits.
class MoveLateral final : public engine::Component {
public:
    static constexpr std::string_view DOTWEEN_LATERAL_POSITION_ID = "MoveLateral_LateralPosition";
    static constexpr std::string_view DOTWEEN_CLAMP_ID = "MoveLateral_Clamp";

    static void Describe(engine::TypeInfo<MoveLateral>& type);

    void SetCamera(engine::Ref<engine::Camera> camera) { m_Camera = camera; }
    /// From where the object is. The present limits become those that `ResetClamp` returns to.
    void StartMove();
    void StopMove() { m_CanMove = false; }
    /// `delta` is pixels.
    void UpdateTargetPosition(const engine::Vec2& delta);
    void ManualUpdate();

    float TargetPosition() const { return m_TargetPosition; }
    /// World units per pixel between the limits; 0 when they fall on one pixel.
    float ComputeRatio() const;
    float ClampPosition(float position) const { return engine::Clamp(position, m_ClampValue.x, m_ClampValue.y); }

    /// Takes the object's world x and the target position there.
    void StartLateralPositionAnimation(float position, float duration);
    void StopLateralPositionAnimation();
    /// The target position keeps to new limits only from the next drag.
    void StartClampAnimation(const engine::Vec2& newClamp, float duration);
    void StopClampAnimation();
    void ResetClamp(float duration) { StartClampAnimation(m_DefaultClampValue, duration); }

    std::string GetSceneObjectID() const { return std::to_string(Object().InstanceId()); }
    std::string GetLateralPositionAnimationID() const;
    std::string GetClampAnimationID() const;

private:
    float m_Multiplier = 2;            ///< At 1 the object stays under the finger.
    engine::Vec2 m_ClampValue{-3, 3};  ///< The least and the greatest local x.
    engine::Ref<engine::Camera> m_Camera;

    engine::Vec2 m_DefaultClampValue;
    float m_TargetPosition = 0;
    bool m_CanMove = false;
};

}  // namespace Tarnwell::Widgets
