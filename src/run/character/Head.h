#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace sablewing::QXJ {

class SmoothDamper;

/// Rides on the top ring of a neck, as its child. That takes it out of the level, so it destroys itself at the next
/// main menu.
class Head : public engine::Component {
public:
    static constexpr std::string_view ANIM_HEAD_MOVEMENTS_ID = "CharacterHeadMovement";
    static constexpr float MULTI_DISTANCE = 0.25f;  ///< A longer way than this ends in a bounce.

    static void Describe(engine::TypeInfo<Head>& type);

    /// Moves to `target` after `delay` seconds. Climbs to added rings queue up; a removal cancels them.
    void SetTarget(engine::SceneObject& target, const engine::Quat& rotation, bool ringAdded, bool instant,
                   float delay);
    /// Goes to its place on the target.
    void SetPosition(bool instant);
    void SetParent(engine::Ref<engine::SceneObject> parent) { Object().SetParent(parent); }
    /// Local, and before `m_RotationOffset`.
    void SetRotation(const engine::Quat& rotation);

    engine::Vec3 m_PositionOffset;   ///< From the ring.
    engine::Vec3 m_RotationOffset;   ///< Degrees.
    float m_SingleMoveSpeed = 0.5f;  ///< Units a second.
    engine::Curve m_SingleMoveCurve = engine::Curve::Linear();
    float m_MultiMoveSpeed = 3;  ///< Units a second.
    float m_BumpForce = 0.5f;    ///< The local height that the bounce aims at, or its negative on the way down.
    float m_BumpDuration = 0.25f;
    engine::Curve m_BumpMoveCurve = engine::Curve::Linear();  ///< Should end at 0, where the head belongs.

protected:
    void HandleCreate() override;

    bool m_IsHooked = false;  ///< While the neck hangs from the head, new targets are only noted.

private:
    engine::Routine CO_SetTarget(engine::Ref<engine::SceneObject> target, engine::Quat rotation, bool instant,
                                 float delay);
    void StateManager_UpdateStateChange();

    engine::Ref<engine::SceneObject> m_Target;
    engine::Quat m_TargetRotation;
    std::string m_HeadMovementsID;
};

/// The runner's head, from which it hangs on a zipline.
class CharacterHead final : public Head {
public:
    static constexpr float TARGET_POSITION_OFFSET_Y = 0.25f;  ///< How far below the anchor it hangs.

    static void Describe(engine::TypeInfo<CharacterHead>& type);

    void GoToZipline(engine::SceneObject& anchor, float duration, std::function<void()> moveFinished);
    /// Lets go of the zipline and returns to the neck.
    void ResetPosition();

    engine::Ref<SmoothDamper> m_BodySmoother;  ///< A reversed chain, on the head's own object.

private:
    void Update() override;
};

class PetHead final : public Head {};

}  // namespace sablewing::QXJ
