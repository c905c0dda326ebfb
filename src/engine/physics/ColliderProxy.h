#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"

// Internal to physics/: the only header that sees Bullet.
namespace engine {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    bool operator==(const ColliderShape&) const = default;

    Kind kind = Kind::Box;
    Vec3 center;   ///< In the object's own space, unscaled.
    Vec3 extents;  ///< Half the size in world units; for a mesh, the signed scale.
    std::shared_ptr<const MeshCollider::Triangles> triangles;
};

/// A collider as the physics world sees it. Bullet's shape is only built for one that something comes near.
struct ColliderProxy {
    static ColliderProxy& Of(const Collider& collider) { return *collider.m_Proxy; }

    explicit ColliderProxy(Collider& owner) : collider(owner) {}

    /// Catches up with the object's pose and the collider's shape.
    void Refresh() {
        const std::uint32_t stamp = collider.Object().PoseStamp();
        if (stamp != m_PoseStamp || collider.m_ShapeStamp != m_ShapeStamp) Measure(stamp);
    }
    /// Null for a mesh with no triangles.
    const std::shared_ptr<btCollisionShape>& Shape();

    Collider& collider;
    ColliderShape form;
    btTransform pose;
    Bounds bounds;
    bool hasMoved = false;  ///< Since the last search for overlaps.
    int layer = 0;          ///< At the last search for overlaps.
    std::size_t index = 0;  ///< In the world's list, while enabled.

private:
    void Measure(std::uint32_t poseStamp);

    std::shared_ptr<btCollisionShape> m_Shape;
    std::uint32_t m_PoseStamp = 0;
    std::uint32_t m_ShapeStamp = ~0u;
};

}  // namespace engine
