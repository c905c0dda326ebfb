/*
 * Tracks the 3D colliders that have been added, tells the ledger once a step which of them touch,
 * and answers ray and sphere queries. A step first lets the dynamics note contacts, then adds the
 * overlaps that involve a trigger, and reports both together. Proxies are borrowed: each knows its
 * own place in the list, and its `hasMoved` flag decides whether a step searches for it or lets
 * its old overlaps stand. Queries walk the same list and leave the ledger alone.
 */
#include "engine/physics/PhysicsWorld.h"

#include <bit>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/Dynamics.h"

namespace engine {
namespace {

// The solver also returns false when it fails, so the status is asked, and a failure counts as no
// overlap. Otherwise the margins close the gap: spheres of radius 0.5 and 1 with centres 1.4 apart
// touch, since 1.4 <= 1.5.
bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    // The distance is between the shapes' cores; a sphere is a point and a capsule a line, with the radius as margin.
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, {1, 0, 0}, result)) {
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    return result.distance <= a.getMargin() + b.getMargin();
}

class TriangleOverlap final : public btTriangleCallback {
public:
    TriangleOverlap(const btConvexShape& shape, const btTransform& pose) : m_Shape(shape), m_Pose(pose) {}

    // Corners arrive in the mesh's space, so `m_Pose` must be the convex shape's pose in that
    // space. A new Bullet shape brings a margin of its own, which would thicken the surface. After
    // one hit the other triangles skip the test.
    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        found = found || ConvexOverlap(m_Shape, m_Pose, triangle, btTransform::getIdentity());
    }

    bool found = false;

private:
    const btConvexShape& m_Shape;
    btTransform m_Pose;
};

/// Two meshes never overlap.
bool Overlap(const btCollisionShape* a, const btTransform& poseA, const btCollisionShape* b, const btTransform& poseB) {
    if (!a || !b) return false;
    if (!a->isConvex()) return b->isConvex() && Overlap(b, poseB, a, poseA);
    const auto& convex = static_cast<const btConvexShape&>(*a);
    if (b->isConvex()) return ConvexOverlap(convex, poseA, static_cast<const btConvexShape&>(*b), poseB);

    const btTransform inMesh = poseB.inverseTimes(poseA);
    btVector3 min, max;
    convex.getAabb(inMesh, min, max);
    TriangleOverlap test(convex, inMesh);
    static_cast<const btConcaveShape*>(b)->processAllTriangles(&test, min, max);
    return test.found;
}

/// The stretch of the ray that lies inside the box, if any.
std::optional<std::pair<float, float>> Clip(const Ray& ray, float length, const Bounds& box, float slack = 0.01f) {
    // Each axis narrows the stretch to the part between two faces. From x = -5 along +x, a box
    // around 0 with reach 1 gives 4 and 6. A ray that starts inside keeps `near` at 0.
    float near = 0;
    float far = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = box.center[axis] - ray.origin[axis];
        const float reach = box.extents[axis] + slack;
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > reach) return std::nullopt;
            continue;
        }
        const float a = (offset - reach) / ray.direction[axis];
        const float b = (offset + reach) / ray.direction[axis];
        near = std::max(near, std::min(a, b));
        far = std::min(far, std::max(a, b));
    }
    return near < far && std::isfinite(far) ? std::optional(std::pair(near, far)) : std::nullopt;
}

/// Bullet casts against a box by iteration, and misses one that is wide and thin. From inside there is no hit.
std::optional<RaycastHit> CastAtBox(const Ray& ray, float length, const btBoxShape& box, const btTransform& pose) {
    const Ray local{FromBullet(pose.invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * pose.getBasis())};
    const Vec3 extents = FromBullet(box.getHalfExtentsWithMargin());
    const auto inside = Clip(local, length, {{}, extents}, 0);
    if (!inside || inside->first == 0) return std::nullopt;

    const Vec3 point = local.At(inside->first);
    // The face that was hit is the one with the least depth: for extents (1, 2, 3), the point (-1,
    // 0.5, 0) has depths (0, 1.5, 3), so the normal is the box's x axis, negated.
    const Vec3 depth = extents - glm::abs(point);
    const int axis = ToBullet(depth).minAxis();
    const Vec3 normal = FromBullet(pose.getBasis().getColumn(axis)) * Sign(point[axis]);
    return RaycastHit{{}, ray.At(inside->first), normal, inside->first};
}

}  // namespace

// Defined here because the `unique_ptr` needs the complete `Dynamics` to delete it.
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(ColliderProxy& proxy) {
    proxy.index = m_Proxies.size();
    proxy.hasMoved = true;
    m_Proxies.push_back(&proxy);
}

// The last proxy takes the freed place: removing index 1 of 4 moves the one at 3 to 1. The proxy
// must be in the list, and the list's order changes.
void PhysicsWorld::Remove(ColliderProxy& proxy) {
    m_Proxies.back()->index = proxy.index;
    m_Proxies[proxy.index] = m_Proxies.back();
    m_Proxies.pop_back();
    m_Ledger.Forget(proxy.collider);
}

void PhysicsWorld::Step() {
    Ledger3D::Contacts contacts;
    if (m_Bodies.empty()) {
        m_Dynamics.reset();
    } else {
        if (!m_Dynamics) m_Dynamics = std::make_unique<Dynamics>();
        m_Dynamics->Step(m_Proxies, contacts);
    }
    // Comes after the dynamics, so that triggers are tested where the bodies have got to.
    FindOverlaps(contacts);
    m_Ledger.Report(contacts);
}

void PhysicsWorld::FindOverlaps(Ledger3D::Contacts& contacts) {
    for (auto& layer : m_ByLayer) layer.clear();
    for (ColliderProxy* proxy : m_Proxies) {
        proxy->Refresh();
        const int layer = proxy->collider.Object().Layer();
        // A new layer counts as a move, since it may touch other layers and the old overlaps must
        // not simply stand.
        proxy->hasMoved |= std::exchange(proxy->layer, layer) != layer;
        m_ByLayer[layer].push_back(proxy);
    }

    // Only what moved is searched for; overlaps among the rest stand.
    for (const auto& [pair, contact] : m_Ledger.Touching()) {
        // Must be read before the loop below clears the flags. Solid contacts are not carried over
        // here.
        const bool atRest =
            !ColliderProxy::Of(*contact.older).hasMoved && !ColliderProxy::Of(*contact.younger).hasMoved;
        if (contact.isTrigger && atRest) contacts.emplace(pair, contact);
    }
    for (ColliderProxy* proxy : m_Proxies) {
        // The flag is cleared before the search, so of two movers the first skips the second and
        // the second finds the first. The pair is noted once.
        if (std::exchange(proxy->hasMoved, false)) FindOverlapsOf(*proxy, contacts);
    }
}

void PhysicsWorld::FindOverlapsOf(ColliderProxy& mover, Ledger3D::Contacts& contacts) {
    // Visits the set bits from the lowest up: 0b1010 gives layer 1, then layer 3.
    for (std::uint32_t layers = PhysicsSettings::Current().touching[mover.layer].bits; layers; layers &= layers - 1) {
        for (ColliderProxy* other : m_ByLayer[std::countr_zero(layers)]) {
            // Another mover that is still to be searched for will find this one.
            if (other->hasMoved || !mover.bounds.Intersects(other->bounds)) continue;
            // This also keeps the mover from finding itself, as its own flag is already clear.
            if (&other->collider.Object() == &mover.collider.Object()) continue;
            if (!mover.collider.IsTrigger() && !other->collider.IsTrigger()) continue;
            if (Overlap(mover.Shape().get(), mover.pose, other->Shape().get(), other->pose)) {
                Ledger3D::Note(contacts, mover.collider, other->collider);
            }
        }
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    for (ColliderProxy* proxy : m_Proxies) {
        if (!layers.Contains(proxy->collider.Object().Layer())) continue;
        proxy->Refresh();
        // Looking no further than the nearest hit so far lets a later hit replace it without a
        // comparison: after a hit at 8, bounds from 10 to 12 leave nothing to search.
        const auto inside = Clip(ray, nearest ? nearest->distance : maxDistance, proxy->bounds);
        if (!inside || !proxy->Shape()) continue;
        if (const auto* box = dynamic_cast<const btBoxShape*>(proxy->Shape().get())) {
            if (const auto hit = CastAtBox(ray, inside->second, *box, proxy->pose)) {
                nearest = RaycastHit{proxy->collider, hit->point, hit->normal, hit->distance};
            }
            continue;
        }

        // Only the stretch inside the bounds is cast, so the hit fraction is a share of that
        // stretch: between 4 and 6, a fraction of 0.25 means a distance of 4.5.
        const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.At(inside->first)));
        const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.At(inside->second)));
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionObject object;
        object.setWorldTransform(proxy->pose);
        btCollisionWorld::rayTestSingle(from, to, &object, proxy->Shape().get(), proxy->pose, result);
        if (!result.hasHit()) continue;
        const float distance = Lerp(inside->first, inside->second, result.m_closestHitFraction);
        nearest = RaycastHit{proxy->collider, ray.At(distance), FromBullet(result.m_hitNormalWorld), distance};
    }
    return nearest;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    const btSphereShape sphere(radius);
    const btTransform pose(btQuaternion::getIdentity(), ToBullet(center));
    std::vector<Ref<Collider>> found;
    for (ColliderProxy* proxy : m_Proxies) {
        if (!layers.Contains(proxy->collider.Object().Layer())) continue;
        proxy->Refresh();
        if (!proxy->bounds.Intersects({center, Vec3(radius)})) continue;
        if (Overlap(&sphere, pose, proxy->Shape().get(), proxy->pose)) found.emplace_back(proxy->collider);
    }
    // `Remove` shuffles the proxies, so sorting by id keeps the result independent of their order.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->InstanceId(); });
    return found;
}

}  // namespace engine
