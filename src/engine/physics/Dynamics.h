#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

/// Bullet's simulation of the solid colliders, mirrored from the scene before each step and back after it.
class Dynamics final : private btOverlapFilterCallback {
public:
    Dynamics();
    ~Dynamics() override;

    /// Adds the collisions of this step to `contacts`.
    void Step(std::span<ColliderProxy* const> proxies, Ledger3D::Contacts& contacts);

private:
    struct Solid {
        Ref<Collider> collider;
        Ref<Rigidbody> rigidbody;  ///< Empty for one that only the scene moves.
        int layer;
        std::shared_ptr<btCollisionShape> shape;
        std::unique_ptr<btRigidBody> body;
        Vec3 velocityBefore;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    /// The body that this collider moves, if any.
    static Ref<Rigidbody> BodyOf(const Collider& collider);
    static bool IsCurrent(const Solid& solid);
    void AddSolid(ColliderProxy& proxy);
    static void Push(Solid& solid);
    static void Pull(Solid& solid);
    void CollectContacts(Ledger3D::Contacts& contacts);

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
    std::map<int, Solid> m_Solids;  ///< By the collider's instance id.
};

}  // namespace engine
