/*
 * Mirrors solid colliders into Bullet, simulates one step and carries the results back. `Step`
 * first brings the set of solids up to date, then pushes scene state in, simulates, pulls motion
 * out and collects the contacts. Bullet's bodies point back at their entries in `m_Solids`, which
 * works because a `std::map` never moves its elements.
 */
#include "engine/physics/Dynamics.h"

namespace engine {
namespace {

/// Bullet keeps points that are about to touch, too.
constexpr float TOUCH_DISTANCE = 0.01f;

}  // namespace

Dynamics::Dynamics() {
    // Replaces Bullet's own test by collision groups with `needBroadphaseCollision`.
    m_World.getPairCache()->setOverlapFilterCallback(this);
}

Dynamics::~Dynamics() {
    // `m_Solids` is destroyed before `m_World`, which would otherwise be left with pointers to
    // freed bodies.
    for (auto& [id, solid] : m_Solids) m_World.removeRigidBody(solid.body.get());
}

bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto solidOf = [](const btBroadphaseProxy* proxy) {
        return static_cast<const Solid*>(
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    };
    // At least one side must be moved by a rigidbody; two fixed colliders have nothing to tell
    // each other. Bullet asks when a pair starts to overlap and then keeps the pair, which is why
    // `IsCurrent` drops a solid whose layer has changed.
    return (solidOf(a)->rigidbody || solidOf(b)->rigidbody) &&
           PhysicsSettings::Current().Touch(solidOf(a)->layer, solidOf(b)->layer);
}

void Dynamics::Step(std::span<ColliderProxy* const> proxies, Ledger3D::Contacts& contacts) {
    // Has to come first: `IsCurrent` compares shapes, and a changed form only lets go of its old
    // shape here.
    for (ColliderProxy* proxy : proxies) proxy->Refresh();
    std::erase_if(m_Solids, [this](const auto& entry) {
        if (IsCurrent(entry.second)) return false;
        m_World.removeRigidBody(entry.second.body.get());
        return true;
    });
    for (ColliderProxy* proxy : proxies) {
        if (!proxy->collider.IsTrigger() && !m_Solids.contains(proxy->collider.InstanceId())) AddSolid(*proxy);
    }

    for (auto& [id, solid] : m_Solids) Push(solid);
    // With no substeps allowed, Bullet takes a single step of exactly this length instead of
    // dividing time into fixed ones.
    m_World.stepSimulation(Time::Delta(), 0);
    for (auto& [id, solid] : m_Solids) Pull(solid);
    CollectContacts(contacts);
}

// Only the first collider that is no trigger gets the body. With a trigger sphere, a box and a
// capsule on one object, the box is simulated and the capsule becomes a fixed solid that follows
// the object. A collider with triangles gets none, as Bullet's triangle tree is meant for fixed
// geometry.
Ref<Rigidbody> Dynamics::BodyOf(const Collider& collider) {
    const auto body = collider.GetComponent<Rigidbody>();
    if (!body || !body->IsActiveAndEnabled() || ColliderProxy::Of(collider).form.triangles) return {};
    for (const Ref<Collider>& sibling : collider.Object().GetComponents<Collider>()) {
        if (!sibling->IsTrigger()) return sibling.Get() == &collider ? body : nullptr;
    }
    return {};
}

bool Dynamics::IsCurrent(const Solid& solid) {
    const Collider* collider = solid.collider.Get();
    // The solid still owns its old shape, so a rebuilt one can't turn up at the same address and
    // pass for it. Whether a body is static is settled when it is made, so gaining or losing a
    // rigidbody calls for a new one.
    return collider && collider->IsActiveAndEnabled() && !collider->IsTrigger() &&
           collider->Object().Layer() == solid.layer && ColliderProxy::Of(*collider).Shape() == solid.shape &&
           (BodyOf(*collider) ? !solid.body->isStaticObject() : solid.body->isStaticObject());
}

void Dynamics::AddSolid(ColliderProxy& proxy) {
    if (!proxy.Shape()) return;
    Solid& solid = m_Solids[proxy.collider.InstanceId()];
    solid = {proxy.collider, BodyOf(proxy.collider), proxy.collider.Object().Layer(), proxy.Shape()};

    const Rigidbody* rigidbody = solid.rigidbody.Get();
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody ? rigidbody->mass : 0, nullptr, solid.shape.get());
    if (rigidbody) solid.shape->calculateLocalInertia(rigidbody->mass, info.m_localInertia);
    info.m_startWorldTransform = proxy.pose;
    // Bullet multiplies the two sides' values, so a fixed collider leaves them to the body.
    info.m_friction = rigidbody ? rigidbody->friction : 1;
    info.m_restitution = rigidbody ? rigidbody->bounciness : 1;

    solid.body = std::make_unique<btRigidBody>(info);
    // Must be set before the body joins the world, because adding it can already call the overlap
    // filter, which reads this pointer.
    solid.body->setUserPointer(&solid);
    // Bullet would skip a sleeping body, and setting its velocity in `Push` would not wake it.
    solid.body->setActivationState(DISABLE_DEACTIVATION);
    m_World.addRigidBody(solid.body.get());
}

void Dynamics::Push(Solid& solid) {
    // The scene has the last word on where things are, so an object moved by other code since the
    // last step is simulated from its new place.
    solid.body->setCenterOfMassTransform(ColliderProxy::Of(*solid.collider).pose);
    solid.rigidbody = BodyOf(*solid.collider);
    Rigidbody* rigidbody = solid.rigidbody.Get();
    if (!rigidbody) return;
    // Kept because the solver changes velocities during the step, while `CollectContacts` reports
    // the speed before the impact.
    solid.velocityBefore = rigidbody->velocity;
    solid.body->setGravity(ToBullet(rigidbody->useGravity ? PhysicsSettings::Current().gravity : Vec3{}));
    solid.body->setAngularFactor(rigidbody->freezeRotation ? 0.0f : 1.0f);
    solid.body->setLinearVelocity(ToBullet(rigidbody->velocity));
    solid.body->setAngularVelocity(ToBullet(rigidbody->angularVelocity));
    // Taking the force out makes it count for one step only.
    solid.body->applyCentralForce(ToBullet(std::exchange(rigidbody->m_Force, {})));
}

void Dynamics::Pull(Solid& solid) {
    Rigidbody* rigidbody = solid.rigidbody.Get();
    if (!rigidbody) return;
    rigidbody->velocity = FromBullet(solid.body->getLinearVelocity());
    rigidbody->angularVelocity = FromBullet(solid.body->getAngularVelocity());

    SceneObject& object = rigidbody->Object();
    const btQuaternion rotation = solid.body->getOrientation();
    object.SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
    // Bullet's body sits at the collider's centre, not at the object's origin. The rotation is set
    // first, since the offset turns with it: for a centre of (0, 1, 0), unturned and unscaled, a
    // body at height 3 puts the object at height 2.
    const Vec3 offset = object.TransformVector(ColliderProxy::Of(*solid.collider).form.center);
    object.SetPosition(FromBullet(solid.body->getCenterOfMassPosition()) - offset);
}

void Dynamics::CollectContacts(Ledger3D::Contacts& contacts) {
    for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(i);
        const auto& a = *static_cast<const Solid*>(manifold.getBody0()->getUserPointer());
        const auto& b = *static_cast<const Solid*>(manifold.getBody1()->getUserPointer());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point 0.02 apart counts only if it took an impulse; one within 0.01 always counts.
            if (point.getDistance() > TOUCH_DISTANCE && point.getAppliedImpulse() <= 0) continue;

            Ledger3D::Contact& contact = Ledger3D::Note(contacts, *a.collider, *b.collider);
            // Bullet's order of the two bodies has nothing to do with age, so the sides are
            // matched up again here.
            const bool aIsOlder = contact.older == a.collider;
            Collision& seenByA = aIsOlder ? contact.seenByOlder : contact.seenByYounger;
            Collision& seenByB = aIsOlder ? contact.seenByYounger : contact.seenByOlder;
            // Bullet's normal points from B towards A. Each side thus gets the normal that points
            // at itself.
            seenByA.contacts.push_back({FromBullet(point.getPositionWorldOnA()), FromBullet(point.m_normalWorldOnB)});
            seenByB.contacts.push_back({FromBullet(point.getPositionWorldOnB()), -FromBullet(point.m_normalWorldOnB)});
            // The other side's velocity minus one's own: A moving at (5, 0, 0) into a resting B
            // sees (-5, 0, 0), and B sees (5, 0, 0).
            seenByA.relativeVelocity = b.velocityBefore - a.velocityBefore;
            seenByB.relativeVelocity = -seenByA.relativeVelocity;
        }
    }
}

}  // namespace engine
