#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

enum class FollowType { Default, Zipline, Pool, Bumper };

/// A place for the pet.
struct FollowData {
    static void Describe(engine::TypeInfo<FollowData>& type);

    engine::Ref<engine::SceneObject> Target;  ///< An anchor on the runner.
    engine::Vec3 Offset;                      ///< In world space.
};

/// Keeps the pet level with its anchor along the track, and moves it there across and in height.
class PetSmoothFollow final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<PetSmoothFollow>& type);

    void SetTarget(FollowType type);
    /// Puts the pet at the default anchor.
    void InitializePosition();

    float m_SmoothPosition = 0.125f;  ///< Units a second.
    FollowData m_DefaultFollowData;
    FollowData m_ZiplineFollowData;
    FollowData m_PoolFollowData;
    FollowData m_BumperFollowData;

private:
    void HandleCreate() override { InitializePosition(); }
    void Update() override;
    void Aim(const FollowData& place);

    engine::Ref<engine::SceneObject> m_Target;
    engine::Vec3 m_Offset;
    bool m_LockRotationX = false;
};

}  // namespace sablewing::QXJ
