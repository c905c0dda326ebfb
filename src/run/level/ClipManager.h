#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace sablewing::QXJ {

class FollowBezierPath;

/// The figure who calls for help.
class CharacterInDanger final : public engine::Component {
public:
    static constexpr std::string_view LAUNCH_HELICOPTER = "LaunchHelicopter";

    static void Describe(engine::TypeInfo<CharacterInDanger>& type);

    void LaunchAnimation();

    engine::Ref<engine::Animator> m_HelicopterAnimator;
};

/// The first level's intro: a clip, then the figure in danger and the camera's flight to the runner. The controls are
/// locked from its creation until the flight ends.
class ClipManager final : public engine::Component {
public:
    static constexpr std::string_view INPUT_LOCK = "Lock";

    static void Describe(engine::TypeInfo<ClipManager>& type);

    /// For the clip's own animation to call at its end.
    void FinishClip();

    engine::Ref<engine::SceneObject> m_MainCamera;  ///< The flight's camera, hidden during the clip.
    engine::Ref<engine::SceneObject> m_ClipObject;  ///< Has a camera of its own.
    engine::Ref<FollowBezierPath> m_FollowBezierPath;
    engine::Ref<CharacterInDanger> m_CharacterInDangerObject;  ///< A template.
    engine::Ref<engine::SceneObject> m_Target;                 ///< Where the figure stands.
    engine::Vec3 m_CharacterInDangerRotation;
    float m_LaunchFollowBezierPathDelay = 0;  ///< Seconds.

private:
    void HandleCreate() override;
    void HandleDestroy() override;
    void InstantiateCharacterInDanger();
    engine::Routine CO_LaunchFollowBezierPath();
};

}  // namespace sablewing::QXJ
