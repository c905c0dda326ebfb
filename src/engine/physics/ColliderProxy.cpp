/*
 * Turns a collider's scene state into what the physics code works with. `Measure` takes shape,
 * pose and world bounds from the object, and `Shape` builds Bullet's shape from that measured form
 * when it is first asked for. `Refresh` has to run before either result is read, since nothing
 * here notices a moved object by itself.
 */
#include "engine/physics/ColliderProxy.h"

namespace engine {
namespace {

using Kind = ColliderShape::Kind;

/// Bullet rounds a box's corners by its margin.
constexpr float BOX_MARGIN = 0.002f;

Bounds BoundsOf(const MeshCollider::Triangles& triangles) {
    Vec3 min(INFINITE);
    Vec3 max(-INFINITE);
    for (const Vec3& vertex : triangles.vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    return Bounds::FromCorners(min, max);
}

/// Keeps the scaled vertices that Bullet's tree points into.
struct MeshShape {
    MeshShape(const MeshCollider::Triangles& triangles, const Vec3& scale) {
        const auto corner = [&](std::size_t i) { return ToBullet(triangles.vertices[triangles.indices[i]] * scale); };
        // The bound drops an incomplete last triangle: 7 indices give triangles at 0 and 3 only.
        for (std::size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
            mesh.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
        // Bullet builds its tree over the triangles in this constructor, so they must all be added
        // by now.
        shape.emplace(&mesh, true);
    }

    btTriangleMesh mesh;
    std::optional<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> Build(const ColliderShape& form) {
    switch (form.kind) {
        case Kind::Box: {
            auto box = std::make_shared<btBoxShape>(ToBullet(glm::max(form.extents, BOX_MARGIN)));
            box->setMargin(BOX_MARGIN);
            return box;
        }
        case Kind::Sphere:
            return std::make_shared<btSphereShape>(form.extents.x);
        case Kind::Capsule:
            // Bullet wants the distance between the two cap centres, not the full height: radius
            // 0.5 and half height 1 give 2 * (1 - 0.5) = 1.
            return std::make_shared<btCapsuleShape>(form.extents.x, 2 * (form.extents.y - form.extents.x));
        case Kind::Mesh:
            break;
    }
    if (!form.triangles) return nullptr;
    const auto mesh = std::make_shared<MeshShape>(*form.triangles, form.extents);
    // Points at the inner shape but shares ownership of the whole `MeshShape`, so the triangles
    // live as long as the shape is used.
    return {mesh, &*mesh->shape};
}

}  // namespace

void ColliderProxy::Measure(std::uint32_t poseStamp) {
    m_PoseStamp = poseStamp;
    m_ShapeStamp = collider.m_ShapeStamp;
    hasMoved = true;

    const SceneObject& object = collider.Object();
    ColliderShape measured = collider.Shape(object.LossyScale());
    // Turning an object wobbles its scale in the last digits, which is no reason to rebuild.
    if (Approximately(measured.extents, form.extents)) measured.extents = form.extents;
    // The extents of the current form stay the reference, so slow drift adds up until it counts as
    // a change.
    if (measured != form) m_Shape.reset();
    form = std::move(measured);

    const Vec3 center = object.TransformPoint(form.center);
    const Quat rotation = object.Rotation();
    pose = btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(center));
    if (form.kind == Kind::Mesh) {
        bounds = form.triangles ? BoundsOf(*form.triangles).Transformed(object.LocalToWorld()) : Bounds{center, {}};
    } else {
        // A sphere looks the same at any rotation, and turning its box would only loosen the
        // bounds.
        const Quat turned = form.kind == Kind::Sphere ? Quat{} : rotation;
        bounds = Bounds{{}, form.extents}.Transformed(Compose(center, turned, ONE));
    }
}

const std::shared_ptr<btCollisionShape>& ColliderProxy::Shape() {
    if (!m_Shape) m_Shape = Build(form);
    return m_Shape;
}

}  // namespace engine
