#pragma once

#include <array>
#include <cstddef>

#include "engine/scene/SceneObject.h"

namespace engine {

/// How world poses map onto the local poses of one parent's children, taken once for setting many of them: the figures
/// are those of `SetPosition` and `SetRotation`, without their walk up the parents for each child. It holds while
/// nothing from the parent up moves, which setting one of its children never does.
class ParentSpace {
public:
    /// That of the scene's roots, which is the world.
    ParentSpace() = default;
    explicit ParentSpace(const SceneObject* parent);

    /// Whether `child` has its local pose in this space.
    bool Holds(const SceneObject& child) const { return child.Parent().Get() == m_Parent; }
    /// For a child that this space `Holds`.
    void SetPose(SceneObject& child, const Vec3& position, const Quat& rotation) const;

private:
    /// One of the parents that moves, turns or scales what is below it.
    struct Step {
        Vec3 offset;
        Quat unturn;  ///< The inverse of its turn.
        Vec3 scale;
        bool turns = false;
        bool scales = false;
        bool mirrors = false;
    };

    const SceneObject* m_Parent = nullptr;
    /// The nearest parent first. Parents that neither move, turn nor scale are left out.
    std::array<Step, 6> m_Steps;
    std::size_t m_Count = 0;
    /// More steps than there is room for: each child walks the parents as usual.
    bool m_Deep = false;
};

}  // namespace engine
