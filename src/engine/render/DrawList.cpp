/*
 * Collects what one view can see and writes it into a render pass, joining instances into shared
 * draws. `Begin` takes the view and must come first; a sighting then says whether and with which
 * mesh something shows, and its parts are added one by one. Opaque parts gather in groups, while
 * blended ones keep a depth each, and both are sorted only when they are written. Materials and
 * flat vertices are not copied, so they must live at least until then.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

// Negative for a matrix that mirrors: a scale of (-1, 1, 1) gives -1.
float Determinant(const Mat4& m) {
    return glm::dot(glm::cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2]));
}

Instance MakeInstance(const Mat4& m, const Material& material, const Color& tint) {
    // Three rows are enough, as the last row of a matrix that only moves, turns and scales is (0,
    // 0, 0, 1).
    return {{{m[0].x, m[1].x, m[2].x, m[3].x}, {m[0].y, m[1].y, m[2].y, m[3].y}, {m[0].z, m[1].z, m[2].z, m[3].z}},
            material.InstanceColor() * tint.ToVec4(),
            material.InstanceEmission()};
}

template <class Key>
void AppendInstances(RenderPass& pass, const Key& key, const Material& material, std::span<const Instance> instances,
                     bool joinsLast) {
    // To join, the last draw must have the same key and own the tail of `pass.instances`, since a
    // draw is one unbroken range.
    if (!joinsLast) {
        pass.draws.push_back({.material = &material,
                              .mesh = key.mesh,
                              .subMesh = key.subMesh,
                              .first = static_cast<std::uint32_t>(pass.instances.size()),
                              .mirrored = key.mirrored,
                              .texture = key.texture});
    }
    pass.draws.back().count += instances.size();
    pass.instances.insert(pass.instances.end(), instances.begin(), instances.end());
}

}  // namespace

void DrawList::Begin(const View& view) {
    m_View = view;
    m_Forward = view.rotation * FORWARD;
    const Mat4 rows = glm::transpose(view.viewProjection);
    // A point is in view when its clip x and y lie between -w and w, and each of these sums is one
    // such limit as a plane. Dividing by the normal's length turns the result into a distance in
    // world units, which can be compared with a radius.
    m_Sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (Vec4& side : m_Sides) side /= glm::length(Vec3(side));

    m_GroupCount = 0;
    m_Blended.clear();
    m_BlendedInstances.clear();
}

DrawList::Sighting DrawList::Sight(const Mesh& mesh, const Mat4& toWorld) const {
    const auto squared = [&](int axis) { return glm::dot(Vec3(toWorld[axis]), Vec3(toWorld[axis])); };
    // The largest scale keeps the sphere around the whole mesh: a radius of 0.5 scaled by (1, 3,
    // 2) becomes 1.5.
    const float radius = mesh.Radius() * std::sqrt(std::max({squared(0), squared(1), squared(2)}));
    const Vec3 center = toWorld * Vec4(mesh.GetBounds().center, 1);
    const float depth = DepthOf(center);
    // Written so that a pose that is not a number fails too.
    if (!(radius > 0 && depth > -radius && depth - radius < m_View.reach)) return {};

    float inside = INFINITE;
    for (const Vec4& side : m_Sides) inside = std::min(inside, glm::dot(Vec3(side), center) + side.w);
    if (inside < -radius) return {};
    // The sphere is a loose fit for long things, so those on the edge of the view get a second look.
    if (inside < 0 && !Sees(mesh.GetBounds().Transformed(toWorld))) return {};

    // Radius 1 at depth 10 with 500 pixels per unit covers 50 pixels. The lower limit on depth
    // serves a centre at or behind the eye.
    const float pixels = radius * m_View.pixelsPerUnit / (m_View.isParallel ? 1 : std::max(depth, 1e-3f));
    const Mesh& chosen = mesh.AtScreenRadius(pixels);
    if (!chosen.HasFacings()) return {&chosen, depth};
    // With parallel rays the eye is far back along them.
    const Vec4 eye = m_View.isParallel ? Vec4(center - m_Forward * (radius + 1) * 1e3f, 1) : Vec4(m_View.position, 1);
    return {&chosen.FacingEye(Vec3(glm::inverse(toWorld) * eye)), depth};
}

bool DrawList::Sees(const Bounds& worldBounds) const {
    // Half the box's length along a direction: (0.6, 0.8, 0) with extents (1, 2, 3) gives 0.6 +
    // 1.6 = 2.2.
    const auto reach = [&](const Vec3& direction) { return glm::dot(glm::abs(direction), worldBounds.extents); };
    if (DepthOf(worldBounds.center) - reach(m_Forward) >= m_View.reach) return false;
    return std::ranges::all_of(
        m_Sides, [&](const Vec4& side) { return glm::dot(Vec3(side), worldBounds.center) + side.w >= -reach(side); });
}

void DrawList::Add(const Sighting& sighting, int subMesh, const Material& material, const Mat4& toWorld,
                   const Color& tint, const Texture* texture) {
    if (sighting.mesh->Triangles(subMesh).empty()) return;
    // A double-sided material has no need to tell the two apart, so mirrored and plain instances
    // share a draw.
    const bool mirrored = !material.State().doubleSided && Determinant(toWorld) < 0;
    const Key key{sighting.mesh, material.BatchKey(), texture, subMesh, mirrored};

    if (material.State().blend == BlendMode::Opaque) {
        Group& group = GroupOf(key, material);
        group.nearest = std::min(group.nearest, sighting.depth);
        group.instances.push_back(MakeInstance(toWorld, material, tint));
        return;
    }
    // Only parts added one after another are joined here, so that each item stays one range of
    // `m_BlendedInstances`.
    if (m_Blended.empty() || m_Blended.back().key != key || m_Blended.back().depth != sighting.depth) {
        m_Blended.push_back({key, &material, sighting.depth, m_BlendedInstances.size()});
    }
    ++m_Blended.back().count;
    m_BlendedInstances.push_back(MakeInstance(toWorld, material, tint));
}

void DrawList::AddFlat(std::span<const OverlayVertex> vertices, std::span<const std::uint32_t> indices,
                       const Material& material, const Texture* texture, float depth) {
    m_Blended.push_back(
        {.key = {.texture = texture}, .material = &material, .depth = depth, .vertices = vertices, .indices = indices});
}

DrawList::Group& DrawList::GroupOf(const Key& key, const Material& material) {
    // Runs of the same key skip the search. When the search finds nothing, `m_LastGroup` ends at
    // the old `m_GroupCount`, which is the new group's index.
    if (m_LastGroup < m_GroupCount && m_Groups[m_LastGroup].key == key) return m_Groups[m_LastGroup];
    for (m_LastGroup = 0; m_LastGroup < m_GroupCount; ++m_LastGroup) {
        if (m_Groups[m_LastGroup].key == key) return m_Groups[m_LastGroup];
    }
    // Groups from earlier views are reused along with their memory, so their old contents must be
    // reset below.
    if (m_GroupCount++ == m_Groups.size()) m_Groups.emplace_back();
    Group& group = m_Groups[m_LastGroup];
    group.key = key;
    group.material = &material;
    group.nearest = INFINITE;
    group.instances.clear();
    return group;
}

void DrawList::EndOpaque(RenderPass& pass) {
    std::vector<const Group*> groups;
    for (const Group& group : std::span(m_Groups).first(m_GroupCount)) groups.push_back(&group);
    // Nearest first within an order, so that the depth test can reject what lies behind.
    std::ranges::stable_sort(groups, {},
                             [](const Group* g) { return std::pair(g->material->State().order, g->nearest); });
    for (const Group* group : groups) AppendInstances(pass, group->key, *group->material, group->instances, false);
}

void DrawList::EndBlended(RenderPass& pass) {
    // Farthest first within an order, as blending needs what is behind to be drawn already. Only
    // the items are sorted; each still finds its instances through `first`.
    std::ranges::stable_sort(m_Blended, {},
                             [](const Blended& b) { return std::pair(b.material->State().order, -b.depth); });
    const Key* last = nullptr;
    for (const Blended& item : m_Blended) {
        if (item.key.mesh) {
            AppendInstances(pass, item.key, *item.material,
                            std::span(m_BlendedInstances).subspan(item.first, item.count), last && *last == item.key);
        } else {
            AppendFlat(pass, {.material = item.material, .texture = item.key.texture}, item.vertices, item.indices);
        }
        last = &item.key;
    }
}

void AppendFlat(RenderPass& pass, DrawCall draw, std::span<const OverlayVertex> vertices,
                std::span<const std::uint32_t> indices) {
    const auto looks = [](const DrawCall& d) { return std::tie(d.mesh, d.material, d.texture, d.scissor); };
    // A piece that looks like the last draw extends it, so `draw.first` matters only for a new
    // one.
    if (pass.draws.empty() || looks(pass.draws.back()) != looks(draw)) {
        draw.first = pass.flatIndices.size();
        pass.draws.push_back(draw);
    }
    pass.draws.back().count += indices.size();
    // Taken before the vertices go in: with 4 already there, index 0 of the next piece becomes 4.
    const std::uint32_t base = pass.flatVertices.size();
    pass.flatVertices.insert(pass.flatVertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) pass.flatIndices.push_back(base + index);
}

}  // namespace engine
