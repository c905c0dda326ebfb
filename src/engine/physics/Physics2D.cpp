/*
 * Simulates 2D colliders and rigidbodies with Box2D and reports their contacts. Components never
 * touch a Box2D body themselves: a change marks their object as stale, and the next `Step` builds
 * its body anew. The step then copies poses, velocities and forces in, simulates, copies the
 * motion back and lets the ledger call the hooks. Switching a collider off also removes its pairs
 * from the ledger at once.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include "engine/content/Registry.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"

namespace engine {

/// Box2D's simulation, with one body for each object that has a collider or a `Rigidbody2D`.
class PhysicsWorld2D final : private b2ContactFilter {
public:
    /// The object's body is made anew before the next step.
    void Rebuild(SceneObject& object) { m_Stale[object.InstanceId()] = object; }
    void Forget(const Collider2D& collider) { m_Ledger.Forget(collider); }

    void Step() {
        // The list is emptied before the loop, so an object marked stale from here on waits for
        // the next step. Marking one object several times costs a single rebuild.
        for (const auto& [id, object] : std::exchange(m_Stale, {})) Build(id, object);
        // Also guards the world, which doesn't exist until `Build` makes the first body.
        if (m_Bodies.empty()) return;

        for (const auto& [id, body] : m_Bodies) Push(body);
        m_World->Step(Time::Delta(), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (const auto& [id, body] : m_Bodies) Pull(body);
        // Comes last because hooks may change the scene. What they switch on or off only marks
        // objects as stale, so `m_Bodies` stays as it is until the next step.
        m_Ledger.Report(CollectContacts());
    }

private:
    using Ledger = ContactLedger<Collider2D, Collision2D>;

    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    struct Body {
        Ref<SceneObject> object;
        Ref<Rigidbody2D> rigidbody;
        // Owned by the world; `Build` has to destroy it there when it drops the entry.
        b2Body* body;
    };

    // `AddFixtures` stores the address as a `Collider2D`, and it must be read back as that same
    // type. A collider that is switched off marks its object as stale, so its fixtures go before
    // the next simulation.
    static Collider2D& ColliderOf(b2Fixture* fixture) {
        return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    }

    // Takes the place of Box2D's category masks, for triggers too. Box2D itself already leaves out
    // pairs in which neither body is dynamic.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return PhysicsSettings::Current().Touch(ColliderOf(a).Object().Layer(), ColliderOf(b).Object().Layer());
    }

    void Build(int id, Ref<SceneObject> object) {
        // Destroying the body also frees its fixtures and contacts. This happens before the checks
        // below, so an object that is gone or inactive ends up with no body.
        if (const auto old = m_Bodies.extract(id)) m_World->DestroyBody(old.mapped().body);
        if (!object || !object->ActiveInHierarchy()) return;
        // Only an enabled component reports that its object has gone.
        const auto isOn = [](const auto& component) { return component->IsActiveAndEnabled(); };
        std::vector<Ref<Collider2D>> colliders = object->GetComponents<Collider2D>();
        std::erase_if(colliders, std::not_fn(isOn));
        Ref<Rigidbody2D> rigidbody = object->GetComponent<Rigidbody2D>();
        if (rigidbody && !isOn(rigidbody)) rigidbody = nullptr;
        if (colliders.empty() && !rigidbody) return;

        // Made with the first body, and its gravity is read at that moment. Only x and y of the
        // shared setting apply in 2D.
        if (!m_World) {
            const Vec3 gravity = PhysicsSettings::Current().gravity;
            m_World = std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y));
            m_World->SetContactFilter(this);
            m_World->SetAllowSleeping(false);
        }

        b2BodyDef definition;
        // Without a rigidbody the body is static, and only `Push` moves it along with its object.
        definition.type = rigidbody ? b2_dynamicBody : b2_staticBody;
        // Created at the origin; `Push` puts it in place before the simulation of the same step.
        b2Body* body = m_World->CreateBody(&definition);
        m_Bodies.emplace(id, Body{object, rigidbody, body});

        for (const Ref<Collider2D>& collider : colliders) {
            // Box2D takes the larger restitution of two fixtures, so 0 on a fixed collider leaves
            // the bounce to the body it meets.
            AddFixtures(*body, *collider, rigidbody ? rigidbody->bounciness : 0);
        }
        // With density 1 the fixtures weigh as much as their area. A 2 by 1 box has mass 2, so for
        // a rigidbody of mass 6 the inertia is tripled along with it. The inertia comes first, as
        // it needs the old mass, and the check keeps the division away from zero.
        if (rigidbody && body->GetMass() > 0) {
            b2MassData mass;
            body->GetMassData(&mass);
            mass.I *= rigidbody->mass / mass.mass;
            mass.mass = rigidbody->mass;
            body->SetMassData(&mass);
        }
    }

    static void AddFixtures(b2Body& body, Collider2D& collider, float bounciness) {
        const auto add = [&](const b2Shape& shape) {
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1;
            fixture.restitution = bounciness;
            fixture.isSensor = collider.IsTrigger();
            fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
            // Box2D copies the shape here, so the callers below can pass one from the stack.
            body.CreateFixture(&fixture);
        };
        // Box2D bodies have no scale, so it is worked into the shapes.
        const Vec2 scale(collider.Object().LossyScale());

        if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
            // A mirrored object has a negative scale, hence the absolute value: size 2 at scale
            // -1.5 gives half size 1.5. The lower limit keeps a flat box from becoming a polygon
            // without area.
            const Vec2 half = glm::max(glm::abs(box->Size() * scale) / 2.0f, b2_linearSlop);
            b2PolygonShape shape;
            shape.SetAsBox(half.x, half.y);
            add(shape);
        } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
            b2CircleShape shape;
            // A circle can't be stretched, so the larger axis decides: radius 0.5 at scale (2, -3)
            // becomes 1.5.
            shape.m_radius = std::max(circle->Radius() * std::max(std::abs(scale.x), std::abs(scale.y)), b2_linearSlop);
            add(shape);
        } else if (const auto* edge = dynamic_cast<const EdgeCollider2D*>(&collider)) {
            // A line of n points gives up to n - 1 segments, each its own fixture; fewer than two
            // points give none.
            for (std::size_t i = 1; i < edge->Points().size(); ++i) {
                const Vec2 from = edge->Points()[i - 1] * scale;
                const Vec2 to = edge->Points()[i] * scale;
                // Points that all but coincide have no usable direction for an edge.
                if (glm::distance(from, to) <= b2_linearSlop) continue;
                b2EdgeShape shape;
                shape.SetTwoSided({from.x, from.y}, {to.x, to.y});
                add(shape);
            }
        }
    }

    static void Push(const Body& entry) {
        const Vec3 position = entry.object->Position();
        // The scene keeps degrees, Box2D wants radians. Fixed bodies get their pose as well, then
        // leave below.
        entry.body->SetTransform({position.x, position.y}, entry.object->EulerAngles().z * DEG_TO_RAD);
        Rigidbody2D* rigidbody = entry.rigidbody.Get();
        if (!rigidbody) return;
        // Taken out, not copied, so that a force acts for one step.
        const Vec2 force = std::exchange(rigidbody->m_Force, {});
        entry.body->SetGravityScale(rigidbody->gravityScale);
        entry.body->SetLinearVelocity({rigidbody->velocity.x, rigidbody->velocity.y});
        entry.body->ApplyForceToCenter({force.x, force.y}, true);
    }

    static void Pull(const Body& entry) {
        // Fixed bodies never write to the scene.
        if (!entry.rigidbody) return;
        const b2Body& body = *entry.body;
        entry.rigidbody->velocity = {body.GetLinearVelocity().x, body.GetLinearVelocity().y};
        // Box2D reports the body's origin, which is the object's own position, so no offset is
        // needed as in 3D. Depth is unknown to Box2D and kept from the object.
        entry.object->SetPosition({body.GetPosition().x, body.GetPosition().y, entry.object->Position().z});
        entry.object->SetEulerAngles({0, 0, body.GetAngle() * RAD_TO_DEG});
    }

    Ledger::Contacts CollectContacts() {
        Ledger::Contacts contacts;
        for (b2Contact* touch = m_World->GetContactList(); touch; touch = touch->GetNext()) {
            // Box2D also lists pairs whose bounding boxes merely overlap.
            if (!touch->IsTouching()) continue;
            // Two colliders can touch through several fixtures, such as the segments of an edge.
            // These share one entry, and their points add up in it.
            auto& contact = Ledger::Note(contacts, ColliderOf(touch->GetFixtureA()), ColliderOf(touch->GetFixtureB()));
            b2WorldManifold manifold;
            touch->GetWorldManifold(&manifold);
            // A trigger's contact has no points in Box2D, so its lists stay empty.
            for (int i = 0; i < touch->GetManifold()->pointCount; ++i) {
                contact.seenByOlder.points.emplace_back(manifold.points[i].x, manifold.points[i].y);
            }
            // Copies the whole list collected so far, so both sides still agree after a further
            // fixture has added points.
            contact.seenByYounger.points = contact.seenByOlder.points;
        }
        return contacts;
    }

    std::unique_ptr<b2World> m_World;
    std::map<int, Body> m_Bodies;  ///< By the object's instance id, like `m_Stale`.
    // Holds references, so an object destroyed before the next step reads as empty in `Build`.
    std::map<int, Ref<SceneObject>> m_Stale;
    Ledger m_Ledger;
};

void Collider2D::Describe(TypeInfo<Collider2D>& type) {
    type.Field("isTrigger", &Collider2D::m_IsTrigger);
}

void Collider2D::HandleEnable() {
    ShapeChanged();
}

void Collider2D::HandleDisable() {
    ShapeChanged();
    // Without this the ledger would still hold the pair and report an exit or a stay for it later.
    System<PhysicsWorld2D>().Forget(*this);
}

void Collider2D::ShapeChanged() {
    System<PhysicsWorld2D>().Rebuild(Object());
}

void BoxCollider2D::Describe(TypeInfo<BoxCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("size", &BoxCollider2D::m_Size);
}

void CircleCollider2D::Describe(TypeInfo<CircleCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("radius", &CircleCollider2D::m_Radius);
}

void EdgeCollider2D::Describe(TypeInfo<EdgeCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("points", &EdgeCollider2D::m_Points);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    m_Points = std::move(points);
    // While switched off the points are only stored; `HandleEnable` has the body built from them
    // later.
    if (IsActiveAndEnabled()) ShapeChanged();
}

void Rigidbody2D::Describe(TypeInfo<Rigidbody2D>& type) {
    type.Field("mass", &Rigidbody2D::mass);
    type.Field("gravityScale", &Rigidbody2D::gravityScale);
    type.Field("bounciness", &Rigidbody2D::bounciness);
    type.Field("velocity", &Rigidbody2D::velocity);
}

void Rigidbody2D::HandleEnable() {
    // A body is made static or dynamic when it is built, so a rigidbody that comes or goes needs a
    // new one.
    System<PhysicsWorld2D>().Rebuild(Object());
}

void Rigidbody2D::HandleDisable() {
    System<PhysicsWorld2D>().Rebuild(Object());
}

void RegisterPhysics2D(Registry& registry) {
    // Only the concrete shapes are added; they take over `isTrigger` from `Collider2D` through
    // `Base`.
    registry.Add<BoxCollider2D>();
    registry.Add<CircleCollider2D>();
    registry.Add<EdgeCollider2D>();
    registry.Add<Rigidbody2D>();
    registry.AddSystem(Phase::Physics, &PhysicsWorld2D::Step);
}

}  // namespace engine
