/*
 * Builds a flat strip with two vertices at each point, spread to either side so that its surface
 * faces the eye. The strip depends on the view, so `Collect` makes it anew each time and adds it
 * to the list if it is in sight. Bounds and strip both start from the points in world space, which
 * is why the mesh is drawn with an identity matrix.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/StockAssets.h"

namespace engine {

void LineRenderer::Describe(TypeInfo<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("points", &LineRenderer::m_Points);
    type.Field("width", &LineRenderer::m_Width);
    type.Field("loop", &LineRenderer::m_Loop);
    type.Field("worldSpace", &LineRenderer::m_UsesWorldSpace);
}

Bounds LineRenderer::WorldBounds() const {
    if (m_Points.empty()) return Renderer::WorldBounds();
    const std::vector<Vec3> points = WorldPoints();
    Bounds bounds{points.front(), {}};
    // Half the width is added on every axis because the ribbon may turn any way around its points.
    for (const Vec3& point : points) bounds.Encapsulate({point, Vec3(m_Width * 0.5f)});
    return bounds;
}

void LineRenderer::Collect(DrawList& list) const {
    if (m_Points.size() < 2) return;
    const std::vector<Vec3> points = WorldPoints();
    const int count = static_cast<int>(points.size());
    // Neighbours wrap around in a loop: of 4 points, -1 is point 3 and 4 is point 0. In an open
    // line an end is its own neighbour, which adds no direction there.
    const auto at = [&](int index) { return points[m_Loop ? (index + count) % count : Clamp(index, 0, count - 1)]; };

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    Mesh::Indices triangles;
    // A loop of 4 points has 4 segments and 5 pairs of vertices: the first point comes twice, so
    // that the texture can end at 1 where it began at 0.
    const int segments = m_Loop ? count : count - 1;
    for (int i = 0; i <= segments; ++i) {
        const Vec3 toEye = list.GetView().TowardsEye(at(i));
        // The sum of both unit directions halves the angle at a bend, however long the two
        // segments are.
        const Vec3 heading = Normalized(at(i + 1) - at(i)) + Normalized(at(i) - at(i - 1));
        const Vec3 side = Normalized(glm::cross(toEye, heading)) * (m_Width * 0.5f);
        const float along = static_cast<float>(i) / segments;
        vertices.insert(vertices.end(), {at(i) - side, at(i) + side});
        normals.insert(normals.end(), {toEye, toEye});
        uvs.insert(uvs.end(), {{along, 1}, {along, 0}});
        const std::uint32_t first = 2 * i;
        if (i < segments)
            triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
    // The old triangles must go first, or `SetVertices` would throw when the new ribbon has fewer
    // vertices than they use. Normals, uvs and triangles are checked against the vertices, so they
    // follow them.
    m_Ribbon.Clear();
    m_Ribbon.SetVertices(std::move(vertices));
    m_Ribbon.SetNormals(std::move(normals));
    m_Ribbon.SetUvs(std::move(uvs));
    m_Ribbon.SetTriangles(std::move(triangles));

    const DrawList::Sighting sighting = list.Sight(m_Ribbon, Mat4(1));
    if (sighting.mesh) list.Add(sighting, 0, MaterialToDraw(0), Mat4(1), GetColor());
}

const std::shared_ptr<Material>& LineRenderer::DefaultMaterial() const {
    return System<StockAssets>().line;
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> points = m_Points;
    if (!m_UsesWorldSpace) {
        for (Vec3& point : points) point = Object().TransformPoint(point);
    }
    return points;
}

}  // namespace engine
