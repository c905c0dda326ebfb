/*
 * Connects physics settings, rigidbodies and queries to the engine. The `Describe` functions name
 * the fields that can be loaded, rigidbodies sign in and out of `PhysicsWorld` as they are
 * switched on and off, and queries are passed straight on to it. `RegisterPhysics` makes the types
 * known and adds the step to the physics phase, for 2D as well.
 */
#include "engine/physics/Physics.h"

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsSettings::Describe(TypeInfo<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity);
    type.Shorthand("touching", [](PhysicsSettings& settings, const Value& pairs) {
        for (const Value& entry : pairs.Entries()) {
            const int layer = LayerFromName(entry.Key());
            // Checked before the layer is used as an index below.
            if (layer < 0) entry.Fail("is no layer");
            for (const Value& name : entry.Items()) {
                const int other = ReadLayer(name);
                // Set in both directions, so `Touch` gives the same answer whichever layer comes
                // first. `Character: [Pickup]` sets Pickup in Character's mask and Character in
                // Pickup's.
                settings.touching[layer].bits |= LayerMask::Of(other).bits;
                settings.touching[other].bits |= LayerMask::Of(layer).bits;
            }
        }
    });
}

const PhysicsSettings& PhysicsSettings::Current() {
    struct Loaded {
        std::shared_ptr<PhysicsSettings> settings = LoadAsset<PhysicsSettings>("settings/physics");
    };
    // The reference points into the asset that `Loaded` keeps alive.
    return *System<Loaded>().settings;
}

void Rigidbody::Describe(TypeInfo<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass);
    type.Field("useGravity", &Rigidbody::useGravity);
    type.Field("freezeRotation", &Rigidbody::freezeRotation);
    type.Field("bounciness", &Rigidbody::bounciness);
    type.Field("friction", &Rigidbody::friction);
    type.Field("velocity", &Rigidbody::velocity);
}

void Rigidbody::HandleEnable() {
    System<PhysicsWorld>().Add(*this);
}

// Has to mirror `HandleEnable`, so that the world lists only rigidbodies that are switched on.
void Rigidbody::HandleDisable() {
    System<PhysicsWorld>().Remove(*this);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return System<PhysicsWorld>().Raycast(ray, maxDistance, layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    return System<PhysicsWorld>().OverlapSphere(center, radius, layers);
}

void RegisterPhysics(Registry& registry) {
    registry.Add<PhysicsSettings>();
    registry.Add<BoxCollider>();
    registry.Add<SphereCollider>();
    registry.Add<CapsuleCollider>();
    registry.Add<MeshCollider>();
    registry.Add<Rigidbody>();
    registry.AddSystem(Phase::Physics, &PhysicsWorld::Step);
    RegisterPhysics2D(registry);
}

}  // namespace engine
