#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

class Registry;

/// settings/physics.yaml. `touching` lists each pair of layers once: `touching: {Character: [Pickup, Element]}`.
class PhysicsSettings final : public Asset {
public:
    static void Describe(TypeInfo<PhysicsSettings>& type);

    static const PhysicsSettings& Current();

    bool Touch(int layer, int other) const { return touching.at(layer).Contains(other); }

    Vec3 gravity{0, -9.81f, 0};
    std::array<LayerMask, LAYER_COUNT> touching;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries see triggers too, and every collider where it is now.
namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE, LayerMask layers = LayerMask::All());
/// Oldest first.
std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All());

}  // namespace Physics

void RegisterPhysics(Registry& registry);

}  // namespace engine
