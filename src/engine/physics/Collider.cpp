/*
 * Turns collider components into the shapes that physics works with. Each collider owns a proxy,
 * which is added to the physics world on enable and removed on disable. The subclasses answer
 * `Shape` with their dimensions under a given scale, and the setters bump a stamp to mark that the
 * shape has changed. A new setter must do the same.
 */
#include "engine/physics/Collider.h"

#include "engine/host/System.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

using Kind = ColliderShape::Kind;

std::shared_ptr<const MeshCollider::Triangles> TrianglesOf(const std::shared_ptr<Mesh>& mesh) {
    const Mesh::Indices indices = mesh ? mesh->AllTriangles() : Mesh::Indices{};
    // Also covers a null mesh, so `mesh` is dereferenced only when it exists.
    if (indices.empty()) return nullptr;
    return std::make_shared<MeshCollider::Triangles>(mesh->Vertices(),
                                                     std::vector<int>(indices.begin(), indices.end()));
}

}  // namespace

void Collider::Describe(TypeInfo<Collider>& type) {
    type.Field("isTrigger", &Collider::m_IsTrigger);
}

Collider::Collider() : m_Proxy(std::make_unique<ColliderProxy>(*this)) {}

// Defined here because `ColliderProxy` is incomplete in the header, and the `unique_ptr` needs the
// full type to delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    m_IsTrigger = isTrigger;
    // The trigger flag counts as part of the shape, so it moves the stamp as well.
    ShapeChanged();
}

Bounds Collider::WorldBounds() const {
    // Refreshed on request, since the stored box may predate a change.
    m_Proxy->Refresh();
    return m_Proxy->bounds;
}

void Collider::HandleEnable() {
    System<PhysicsWorld>().Add(*m_Proxy);
}

void Collider::HandleDisable() {
    System<PhysicsWorld>().Remove(*m_Proxy);
}

void BoxCollider::Describe(TypeInfo<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("center", &BoxCollider::m_Center);
    type.Field("size", &BoxCollider::m_Size);
}

void BoxCollider::SetCenter(const Vec3& center) {
    m_Center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vec3& size) {
    m_Size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape(const Vec3& scale) const {
    // Negative scale mirrors the box, but half extents must stay positive: size (2, 2, 0.5) at
    // scale (-1, 1, 2) gives (1, 1, 0.5).
    return {Kind::Box, m_Center, glm::abs(m_Size * scale) * 0.5f};
}

void SphereCollider::Describe(TypeInfo<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("center", &SphereCollider::m_Center);
    type.Field("radius", &SphereCollider::m_Radius);
}

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape(const Vec3& scale) const {
    const Vec3 radii = glm::abs(scale * m_Radius);
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 2, 1) becomes 1.
    return {Kind::Sphere, m_Center, Vec3(std::max({radii.x, radii.y, radii.z}))};
}

void CapsuleCollider::Describe(TypeInfo<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("center", &CapsuleCollider::m_Center);
    type.Field("radius", &CapsuleCollider::m_Radius);
    type.Field("height", &CapsuleCollider::m_Height);
}

ColliderShape CapsuleCollider::Shape(const Vec3& scale) const {
    const float radius = std::max(std::abs(scale.x * m_Radius), std::abs(scale.z * m_Radius));
    // The y extent is half the full height, caps included, and never less than the radius, so a
    // capsule that is too short becomes a sphere.
    return {Kind::Capsule, m_Center, {radius, std::max(radius, std::abs(scale.y * m_Height) / 2), radius}};
}

void MeshCollider::Describe(TypeInfo<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("mesh", &MeshCollider::m_Snapshot);
}

MeshCollider::Snapshot MeshCollider::Snapshot::FromContent(const Value& value) {
    return {TrianglesOf(value.As<std::shared_ptr<Mesh>>())};
}

void MeshCollider::SetMesh(const std::shared_ptr<Mesh>& mesh) {
    // Builds a new triangle set instead of editing the old one, so a shape that still shares the
    // old set keeps it intact.
    m_Snapshot.triangles = TrianglesOf(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::Shape(const Vec3& scale) const {
    // The third value is the signed scale itself, not half extents as for the other kinds; the
    // shared vertices stay unscaled.
    return {Kind::Mesh, {}, scale, m_Snapshot.triangles};
}

}  // namespace engine
