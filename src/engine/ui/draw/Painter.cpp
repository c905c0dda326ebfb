/*
 * Turns shapes into triangles, cuts them to the current half planes and gathers them until the
 * texture or material changes. Nine-slices and rounded rectangles are made of quads; a quad shades
 * and transforms its corners, and `AddPolygon` clips and indexes them. `Begin` comes first, as it
 * names the overlay that `Flush` submits to, and the state and clips must be set before the shape
 * they apply to. The caller ends with a `Flush`, or the last batch is not submitted.
 */
#include "engine/ui/draw/Painter.h"

#include <algorithm>

#include "engine/host/System.h"
#include "engine/ui/draw/Atlas.h"

namespace engine {
namespace {

// The clip is not normalised, so only the sign and the ratio of two depths mean anything.
float Depth(const OverlayVertex& vertex, const Vec3& clip) {
    return vertex.position.x * clip.x + vertex.position.y * clip.y + clip.z;
}

OverlayVertex Between(OverlayVertex from, const OverlayVertex& to, float t) {
    from.position = Lerp(from.position, to.position, t);
    from.uv = Lerp(from.uv, to.uv, t);
    from.color = Color32::From(Lerp(from.color.ToColor(), to.color.ToColor(), t));
    return from;
}

// One Sutherland-Hodgman step. A square that loses one corner comes out with five. `result` must
// not be the storage behind `corners`, as it is cleared first.
void ClipPolygon(std::span<const OverlayVertex> corners, const Vec3& clip, std::vector<OverlayVertex>& result) {
    result.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const OverlayVertex& from = corners[i];
        const OverlayVertex& to = corners[(i + 1) % corners.size()];
        const float fromDepth = Depth(from, clip);
        const float toDepth = Depth(to, clip);
        if (fromDepth >= 0) result.push_back(from);
        // Depths of 3 and -1 cross at t = 3 / 4. The two lie on different sides, so the divisor is
        // never zero.
        if ((fromDepth >= 0) != (toDepth >= 0)) result.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

}  // namespace

// The texture, material, state and clips carry over from the canvas before.
void Painter::Begin(Overlay& overlay, const std::optional<WorldPlace>& place, int order) {
    m_Overlay = &overlay;
    m_Place = place;
    m_Order = order;
    m_Vertices.clear();
    m_Indices.clear();
}

void Painter::Flush() {
    if (m_Indices.empty()) return;
    const OverlayBatch batch{
        .vertices = m_Vertices, .indices = m_Indices, .texture = m_Texture, .material = m_Material, .order = m_Order};
    if (m_Place) {
        m_Overlay->SubmitInWorld(batch, m_Place->toWorld, m_Place->layer);
    } else {
        m_Overlay->Submit(batch);
    }
    // Indices count from the start of `m_Vertices`, so both lists have to be emptied together.
    m_Vertices.clear();
    m_Indices.clear();
}

// The longer of the two transformed axes: a scale of 2 by 3 gives 3. The matrix of a `WorldPlace`
// is not counted.
float Painter::PixelsPerUnit() const {
    return std::max(glm::length(Vec2(m_State.transform[0])), glm::length(Vec2(m_State.transform[1])));
}

void Painter::Use(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material) {
    if (texture == m_Texture && material == m_Material) return;
    // Has to come before the assignments, since the gathered triangles belong to the old texture
    // and material.
    Flush();
    m_Texture = texture;
    m_Material = material;
}

Color32 Painter::Shade(Color color) const {
    if (m_State.silhouette) {
        // Only the alpha of the ink survives: 0.5 under a silhouette of 0.5 gives 0.25, before the
        // opacity.
        color = m_State.silhouette->WithAlpha(m_State.silhouette->a * color.a);
    } else if (m_State.isGreyed) {
        // Brightness is moved 45% of the way to white, so black becomes 0.45 and white stays 1,
        // before the bluish tint.
        const float light = Lerp(0.3f * color.r + 0.59f * color.g + 0.11f * color.b, 1.0f, 0.45f);
        color = {light * 0.97f, light * 0.95f, light * 1.12f, color.a};
    }
    return Color32::From(color.WithAlpha(color.a * m_State.opacity));
}

void Painter::Quad(const Rect& box, const Rect& uv, const Ink& ink) {
    // `NineSlice` relies on this to drop empty cells, such as the middle column when the radius is
    // half the width.
    if (box.size.x <= 0 || box.size.y <= 0) return;
    const Color32 top = Shade(ink.color);
    const Color32 bottom = ink.bottom ? Shade(*ink.bottom) : top;
    if (top.a == 0 && bottom.a == 0) return;

    const Mat4& transform = m_State.transform;
    const auto corner = [&](float x, float y, float u, float v, Color32 color) {
        Vec3 position(transform[0] * x + transform[1] * y + transform[3]);
        // On the screen the shape is flattened; in the world a tilted graphic keeps its depth.
        if (!m_Place) position.z = 0;
        return OverlayVertex{.position = position, .uv = {u, v}, .color = color, .faceEdge = ink.edge};
    };
    const Vec2 max = box.Max();
    const Vec2 uvMax = uv.Max();
    const std::array corners{
        corner(box.min.x, box.min.y, uv.min.x, uv.min.y, bottom), corner(box.min.x, max.y, uv.min.x, uvMax.y, top),
        corner(max.x, max.y, uvMax.x, uvMax.y, top), corner(max.x, box.min.y, uvMax.x, uv.min.y, bottom)};
    AddPolygon(corners);
}

void Painter::AddPolygon(std::span<const OverlayVertex> corners) {
    for (const Vec3& clip : m_Clips) {
        if (std::ranges::all_of(corners, [&](const OverlayVertex& corner) { return Depth(corner, clip) >= 0; }))
            continue;
        ClipPolygon(corners, clip, m_Scratch);
        if (m_Scratch.size() < 3) return;
        // From the second cut on, `corners` views `m_Clipped`, so the result is built in the other
        // buffer and then swapped in.
        std::swap(m_Scratch, m_Clipped);
        corners = m_Clipped;
    }

    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    // A fan, which is enough because cutting a convex polygon leaves it convex. Five corners give
    // 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        for (const std::uint32_t index : {first, first + i - 1, first + i}) m_Indices.push_back(index);
    }
}

void Painter::NineSlice(const std::array<Vec2, 4>& cuts, const std::array<Vec2, 4>& uvCuts, const Ink& ink) {
    for (int row = 0; row < 3; ++row) {
        Ink rowInk = ink;
        // Each row gets its own stretch of the gradient, or it would start anew in every row. With
        // cuts at 0, 10, 90 and 100, the middle row runs from 0.1 to 0.9.
        if (ink.bottom) {
            rowInk.bottom = ink.At(InverseLerp(cuts[0].y, cuts[3].y, cuts[row].y));
            rowInk.color = ink.At(InverseLerp(cuts[0].y, cuts[3].y, cuts[row + 1].y));
        }
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            Quad(cell(cuts), cell(uvCuts), rowInk);
        }
    }
}

void Painter::RoundedRect(const Rect& box, float radius, Ink ink) {
    const AtlasRegion& disc = System<Atlas>().Disc();
    const Vec2 middle = disc.uv.Center();
    Use(disc.texture);

    radius = std::min({radius, box.size.x / 2, box.size.y / 2});
    // A region of no size in the white middle of the disc fills the box evenly, and plain boxes
    // share a batch with rounded ones.
    if (radius <= 0) return Quad(box, {middle, {}}, ink);

    // The outer cuts lie beyond the box because the field reaches beyond the disc: a radius of 16
    // adds 2.5 on each side.
    const float margin = radius * Atlas::DISC_MARGIN;
    ink.edge = 0.5f;
    NineSlice({box.min - margin, box.min + radius, box.Max() - radius, box.Max() + margin},
              {disc.uv.min, middle, middle, disc.uv.Max()}, ink);
}

void Painter::ClipToLeftOf(const Vec2& point, const Vec2& direction) {
    const glm::mat2 axes(m_State.transform);
    // A mirroring transform swaps left and right, so its sign turns the direction round to keep
    // the same side. The clip is stored in transformed space, and later calls to `SetState` do not
    // move it.
    const Vec2 along = axes * direction * Sign(glm::determinant(axes));
    const Vec2 inward(-along.y, along.x);
    m_Clips.emplace_back(inward, -glm::dot(inward, axes * point + Vec2(m_State.transform[3])));
}

void Painter::ClipTo(const Rect& box, float radius) {
    radius = Clamp(radius, 0.0f, std::min(box.size.x, box.size.y) / 2);
    // Six tangents stand 15 degrees apart, so a rounded box adds 24 half planes and a plain one 4.
    // They touch the arc from outside, so the cut never goes into it.
    const int tangents = radius > 0 ? 6 : 1;
    const Vec2 reach = box.size / 2.0f - radius;

    // Each quarter turn, from the right side on, is a straight side and the tangents of the corner after it.
    Vec2 side(1, 0);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 nextSide(-side.y, side.x);
        const Vec2 center = box.Center() + (side + nextSide) * reach;
        for (int i = 0; i < tangents; ++i) {
            const float angle = PI / 2 * static_cast<float>(i) / static_cast<float>(tangents);
            const Vec2 outward = side * std::cos(angle) + nextSide * std::sin(angle);
            ClipToLeftOf(center + outward * radius, {-outward.y, outward.x});
        }
        side = nextSide;
    }
}

}  // namespace engine
