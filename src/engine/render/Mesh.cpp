/*
 * Keeps the geometry of a mesh in memory: vertices, optional values for each of them, and one list
 * of triangle indices per sub-mesh. Setters check their input before they store it, so that
 * indices stay below the vertex count and optional values are either absent or one per vertex.
 * Vertices therefore come first. Changing the geometry through a setter also drops the levels of
 * detail and the facings, so those are added last.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/render/model/Model.h"

namespace engine {
namespace {

void RequireIndicesBelow(const Mesh::Indices& indices, std::size_t vertexCount) {
    // The maximum of an empty range is undefined, hence the early return.
    if (indices.empty()) return;
    if (const std::uint32_t highest = std::ranges::max(indices); highest >= vertexCount) {
        throw std::out_of_range(fmt::format("A triangle uses vertex {} of a mesh with {}", highest, vertexCount));
    }
}

/// Unlike `Normalized`, this keeps the direction of the very short cross products of small triangles.
Vec3 Direction(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3();
}

}  // namespace

void Mesh::Describe(TypeInfo<Mesh>& type) {
    type.Reader(&model::Read);
}

void Mesh::Clear() {
    // Triangles go before vertices, since `SetVertices` refuses to leave indices without their
    // vertex. One empty sub-mesh remains.
    m_SubMeshes.assign(1, {});
    SetVertices({});
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    if (vertices.size() != m_Vertices.size()) {
        // All sub-meshes are checked before anything changes, so a throw leaves the mesh as it
        // was.
        for (const Indices& indices : m_SubMeshes) RequireIndicesBelow(indices, vertices.size());
        // Absent values stay absent; present ones are cut or padded to the new count.
        const auto fit = [&](auto& values) { values.resize(values.empty() ? 0 : vertices.size()); };
        fit(m_Normals);
        fit(m_Tangents);
        fit(m_Uvs);
        fit(m_Colors);
    }
    m_Vertices = std::move(vertices);
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    RequireOnePerVertex(normals.size());
    m_Normals = std::move(normals);
    Changed();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    RequireOnePerVertex(uvs.size());
    m_Uvs = std::move(uvs);
    Changed();
}

void Mesh::SetColors(std::vector<Color32> colors) {
    RequireOnePerVertex(colors.size());
    m_Colors = std::move(colors);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one sub-mesh remains, even for 0 or a negative count. Those cut off lose their
    // triangles.
    m_SubMeshes.resize(std::max(count, 1));
    Changed();
}

Mesh::Indices Mesh::AllTriangles() const {
    Indices all;
    for (const Indices& indices : m_SubMeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

void Mesh::SetTriangles(Indices triangles, int subMesh) {
    if (triangles.size() % 3 != 0) throw std::invalid_argument("Triangles take three indices each");
    RequireIndicesBelow(triangles, m_Vertices.size());
    m_SubMeshes.at(subMesh) = std::move(triangles);
    Changed();
}

void Mesh::RecalculateBounds() {
    // Starting from a vertex and not from zero keeps the origin out of the bounds of a mesh that
    // lies away from it.
    Vec3 low = m_Vertices.empty() ? Vec3() : m_Vertices.front();
    Vec3 high = low;
    for (const Vec3& vertex : m_Vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    m_Bounds = Bounds::FromCorners(low, high);
    m_Radius = 0;
    // Measured to the vertices, this can be tighter than the box: with vertices at 1 and -1 on
    // each axis it is 1, while the box's corners are 1.73 away.
    for (const Vec3& vertex : m_Vertices) m_Radius = std::max(m_Radius, glm::distance(vertex, m_Bounds.center));
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(m_Vertices.size());
    const Indices indices = AllTriangles();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3& a = m_Vertices[indices[i]];
        const Vec3 face = glm::cross(m_Vertices[indices[i + 1]] - a, m_Vertices[indices[i + 2]] - a);
        // The cross product is twice as long as the triangle's area, so large triangles weigh
        // more. Smoothing follows shared indices: vertices at the same place with indices of their
        // own keep a hard edge.
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
    }
    std::ranges::transform(normals, normals.begin(), Direction);
    SetNormals(std::move(normals));
}

void Mesh::RecalculateTangents() {
    // Vertices for which no direction can be found keep this default.
    m_Tangents.assign(m_Vertices.size(), Vec4(RIGHT, 1));
    if (m_Normals.empty() || m_Uvs.empty()) return;

    std::vector<Vec3> alongU(m_Vertices.size());
    std::vector<Vec3> alongV(m_Vertices.size());
    const Indices indices = AllTriangles();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 edge1 = m_Vertices[indices[i + 1]] - m_Vertices[indices[i]];
        const Vec3 edge2 = m_Vertices[indices[i + 2]] - m_Vertices[indices[i]];
        const Vec2 uv1 = m_Uvs[indices[i + 1]] - m_Uvs[indices[i]];
        const Vec2 uv2 = m_Uvs[indices[i + 2]] - m_Uvs[indices[i]];
        const float area = uv1.x * uv2.y - uv2.x * uv1.y;
        // Without area in the texture the directions cannot be solved for, and the division would
        // fail.
        if (area == 0) continue;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            // Solves edge = uv.x * U + uv.y * V for both edges. With uv1 (1, 0) and uv2 (0, 1) the
            // area is 1, U is `edge1` and V is `edge2`.
            alongU[indices[corner]] += (edge1 * uv2.y - edge2 * uv1.y) / area;
            alongV[indices[corner]] += (edge2 * uv1.x - edge1 * uv2.x) / area;
        }
    }
    for (std::size_t i = 0; i < m_Vertices.size(); ++i) {
        const Vec3& normal = m_Normals[i];
        const Vec3 tangent = Direction(alongU[i] - normal * glm::dot(normal, alongU[i]));
        // The sign in w tells mirrored textures apart: with the normal along z and the tangent
        // along x, their cross product is y, so V along y gives 1 and V along -y gives -1.
        if (tangent != Vec3()) m_Tangents[i] = Vec4(tangent, Sign(glm::dot(glm::cross(normal, tangent), alongV[i])));
    }
}

void Mesh::AddLevelOfDetail(std::shared_ptr<const Mesh> mesh, float pixels) {
    m_Levels.push_back({std::move(mesh), pixels});
}

void Mesh::SetFacings(std::vector<std::shared_ptr<const Mesh>> facings) {
    m_Facings = std::move(facings);
}

// Expects the eye in the mesh's own space. The result belongs to this mesh or its facings, so a
// reference to a facing must not outlive the next `Changed`.
const Mesh& Mesh::FacingEye(const Vec3& eye) const {
    if (m_Facings.empty()) return *this;
    const Vec2 across(eye.x, eye.z);
    // From within its outline every side faces the eye.
    const Vec2 reach(std::max(std::abs(m_Bounds.Min().x), std::abs(m_Bounds.Max().x)),
                     std::max(std::abs(m_Bounds.Min().z), std::abs(m_Bounds.Max().z)));
    // `reach` is taken from the origin, about which the eye turns, and not from the centre of the
    // bounds.
    if (glm::dot(across, across) <= glm::dot(reach, reach)) return *this;
    const float turn = std::atan2(across.x, across.y) / (2 * std::numbers::pi_v<float>);
    const auto count = static_cast<float>(m_Facings.size());
    // Facings are evenly spaced from +z towards +x. Of 8, an eye along -x has turn -0.25, thus
    // 0.75, and gets number 6; a turn of 0.98 rounds to 8, which wraps to 0.
    const auto index = static_cast<std::size_t>(std::lround((turn < 0 ? turn + 1 : turn) * count)) % m_Facings.size();
    return *m_Facings[index];
}

void Mesh::RequireOnePerVertex(std::size_t count) const {
    // A count of 0 is allowed and removes the values.
    if (count != 0 && count != m_Vertices.size()) {
        throw std::invalid_argument(fmt::format("{} values for a mesh of {} vertices", count, m_Vertices.size()));
    }
}

void Mesh::Changed() {
    ++m_Revision;
    // Both stand in for the shape as it was, so they would no longer match.
    m_Levels.clear();
    m_Facings.clear();
}

}  // namespace engine
