#pragma once

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Dynamics;

using Ledger3D = ContactLedger<Collider, Collision>;

/// The enabled 3D colliders. Finds which triggers overlap, and leaves solid bodies to `Dynamics`.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void Add(Rigidbody& body) { m_Bodies.emplace_back(body); }
    void Remove(Rigidbody& body) { std::erase(m_Bodies, Ref(body)); }

    void Step();

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
    std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers);

private:
    void FindOverlaps(Ledger3D::Contacts& contacts);
    void FindOverlapsOf(ColliderProxy& mover, Ledger3D::Contacts& contacts);

    std::vector<ColliderProxy*> m_Proxies;
    std::array<std::vector<ColliderProxy*>, LAYER_COUNT> m_ByLayer;  ///< Filled anew in each step.
    std::vector<Ref<Rigidbody>> m_Bodies;
    std::unique_ptr<Dynamics> m_Dynamics;  ///< Only while there are bodies.
    Ledger3D m_Ledger;
};

}  // namespace engine
