/*
 * Draws pictures and blob shadows as one shared quad of side 1, so the scale in each matrix is the
 * size in the world. Both Collect methods build that matrix, have the draw list sight the quad
 * with it, and add a draw only if a mesh comes back.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/StockAssets.h"

namespace engine {
namespace {

constexpr float SHADOW_LIFT = 0.02f;  ///< Keeps a shadow clear of the ground's depth.
constexpr float SHADOW_SINK = 0.2f;   ///< How far below the ground an object may be and still cast one.

}  // namespace

void SpriteRenderer::Describe(TypeInfo<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::m_Sprite);
    type.Field("pixelsPerUnit", &SpriteRenderer::m_PixelsPerUnit);
    type.Field("billboard", &SpriteRenderer::m_IsBillboard);
}

Bounds SpriteRenderer::WorldBounds() const {
    // The second value is half the size: 96 by 48 pixels at 100 per unit reach 0.48 and 0.24 from
    // the centre.
    return Bounds{{}, QuadSize() * Vec3(0.5f, 0.5f, 0)}.Transformed(Object().LocalToWorld());
}

void SpriteRenderer::Collect(DrawList& list) const {
    if (!m_Sprite) return;
    // A billboard keeps the object's position and scale but takes its rotation from the view, so
    // the matrix differs for each view.
    const Mat4 toWorld = m_IsBillboard
                             ? Compose(Object().Position(), list.GetView().rotation, Object().LossyScale() * QuadSize())
                             : Object().LocalToWorld() * Compose({}, {}, QuadSize());
    const DrawList::Sighting sighting = list.Sight(System<StockAssets>().quad, toWorld);
    // GetTexture is called only once the quad is sighted, so an SVG out of view is not rasterised
    // here.
    if (sighting.mesh) list.Add(sighting, 0, MaterialToDraw(0), toWorld, GetColor(), m_Sprite->GetTexture().get());
}

const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial() const {
    return System<StockAssets>().sprite;
}

Vec3 SpriteRenderer::QuadSize() const {
    // A depth of 1 leaves the z axis of the matrix unflattened.
    return {m_Sprite ? m_Sprite->Size() / m_PixelsPerUnit : Vec2(), 1};
}

void BlobShadow::Describe(TypeInfo<BlobShadow>& type) {
    type.Base<Renderer>();
    type.Field("radius", &BlobShadow::m_Radius);
    type.Field("ground", &BlobShadow::m_Ground);
    type.Field("reach", &BlobShadow::m_Reach);
}

void BlobShadow::Collect(DrawList& list) const {
    const Mat4& pose = Object().LocalToWorld();
    const float height = pose[3].y - m_Ground;
    if (height < -SHADOW_SINK || height >= m_Reach) return;

    // At half of m_Reach the strength is 0.5: the disc has 0.75 of its full width and half its
    // alpha. Slightly below the ground the clamp holds it at 1.
    const float strength = 1 - Clamp01(height / m_Reach);
    const float width = 2 * m_Radius * glm::length(Vec3(pose[0])) * Lerp(0.5f, 1.0f, strength);
    // Turns the quad's y axis to world z and its front, -z, straight up, whatever the object's
    // rotation.
    const Mat4 toWorld(Vec4(width, 0, 0, 0), Vec4(0, 0, width, 0), Vec4(0, -width, 0, 0),
                       Vec4(pose[3].x, m_Ground + SHADOW_LIFT, pose[3].z, 1));
    const DrawList::Sighting sighting = list.Sight(System<StockAssets>().quad, toWorld);
    if (sighting.mesh) list.Add(sighting, 0, MaterialToDraw(0), toWorld, GetColor().WithAlpha(GetColor().a * strength));
}

const std::shared_ptr<Material>& BlobShadow::DefaultMaterial() const {
    return System<StockAssets>().shadow;
}

}  // namespace engine
