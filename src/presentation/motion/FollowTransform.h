#pragma once

#include <array>

#include "core/base/UpdateType.h"
#include "engine/scene/Component.h"

namespace Tarnwell::Widgets {

/// Follows the position and rotation of a target on a critically damped spring. With an authored target, the offsets
/// are those that the two objects have on creation.
///
///     FollowTransform: {m_Target: ../Runner, m_FollowXYZ: [false, true, true], m_SmoothPosition: 0.2}
class FollowTransform final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FollowTransform>& type);

    engine::Ref<engine::SceneObject> Target() const { return m_Target; }
    void SetTarget(engine::Ref<engine::SceneObject> target, bool useCurrentOffset);

    engine::Vec3 OffsetPosition() const { return m_OffsetPosition; }
    void SetOffsetPosition(const engine::Vec3& offset) { m_OffsetPosition = offset; }
    void SetOffsetRotation(const engine::Vec3& degrees) { m_OffsetRotation = degrees; }
    void SetOffsetRotation(const engine::Quat& rotation) { m_OffsetRotation = engine::ToEuler(rotation); }

    void SetFollow(bool x, bool y, bool z) { m_FollowXYZ = {x, y, z}; }
    void SetFollowX(bool follow) { m_FollowXYZ[0] = follow; }
    void SetFollowY(bool follow) { m_FollowXYZ[1] = follow; }
    void SetFollowZ(bool follow) { m_FollowXYZ[2] = follow; }

    float SmoothPosition() const { return m_SmoothPosition; }
    void SetSmoothPosition(float seconds) { m_SmoothPosition = seconds; }
    float SmoothRotation() const { return m_SmoothRotation; }
    void SetSmoothRotation(float seconds) { m_SmoothRotation = seconds; }

    /// The pose that the spring pulls towards.
    engine::Vec3 GetTargetPosition() const;
    engine::Quat GetTargetRotation() const;

    void ManualUpdate() { FollowIf(UpdateType::Manual); }

private:
    using UpdateType = Core::Commons::UpdateType;

    void HandleCreate() override;
    void Update() override { FollowIf(UpdateType::Normal); }
    void LateUpdate() override { FollowIf(UpdateType::Late); }
    void FixedUpdate() override { FollowIf(UpdateType::Fixed); }
    void FollowIf(UpdateType step);

    engine::Ref<engine::SceneObject> m_Target;
    UpdateType m_UpdateType = UpdateType::Late;
    std::array<bool, 3> m_FollowXYZ{true, true, true};
    float m_SmoothPosition = 0;  ///< Seconds.
    float m_SmoothRotation = 0;
    engine::Vec3 m_OffsetPosition;  ///< Turns with the target.
    engine::Vec3 m_OffsetRotation;
    engine::Vec3 m_OffsetDivider = engine::ONE;  ///< Divides each followed coordinate of the target.

    engine::Vec3 m_ReferencePosition;  ///< Where the target was when it was set; stands in on the other axes.
    engine::Vec3 m_CurrentMoveVelocity;
    engine::Quat m_CurrentAngularVelocity{0, 0, 0, 0};
};

/// Moves towards a target at a bounded speed.
class SmoothFollow final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SmoothFollow>& type);

    void SetTarget(engine::Ref<engine::SceneObject> target) { m_Target = target; }
    /// To the world's origin, unturned.
    void ResetPosition();

    float SmoothPosition() const { return m_SmoothPosition; }
    void SetSmoothPosition(float speed) { m_SmoothPosition = speed; }
    float SmoothRotation() const { return m_SmoothRotation; }
    void SetSmoothRotation(float share) { m_SmoothRotation = share; }

private:
    void Update() override;

    engine::Ref<engine::SceneObject> m_Target;
    float m_SmoothPosition = 0.125f;  ///< Units a second.
    float m_SmoothRotation = 0.125f;  ///< The share of the remaining turn that each frame makes.
    engine::Vec3 m_Offset;
    bool m_OnlyY = false;  ///< With either of these the rotation is left alone.
    bool m_OnlyX = false;
};

}  // namespace Tarnwell::Widgets
