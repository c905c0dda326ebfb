/*
 * Ties one mesh to the object that shows it, and lets go of it again. SetUp has to run before the
 * other methods, since they use the renderer it adds.
 */
#include "geometry/grid/GridChunk.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace Tarnwell {

void GridChunk::SetUp(const engine::Vec3& localPosition, float resolutionStep, bool addCollider) {
    m_ResolutionStep = resolutionStep;
    Object().SetLocalPosition(localPosition);
    // The object must already be a child of its grid here.
    TransformExtensions::SetLayer(Object(), Object().Parent()->Layer());

    m_Mesh = std::make_shared<engine::Mesh>();
    m_Renderer = Object().AddComponent<engine::MeshRenderer>();
    m_Renderer->SetSharedMesh(m_Mesh);
    // Stays null without a collider, which Unload checks.
    if (addCollider) m_MeshCollider = Object().AddComponent<engine::MeshCollider>();
}

void GridChunk::Unload() {
    m_Mesh.reset();
    m_Renderer->SetSharedMesh(nullptr);
    if (m_MeshCollider) m_MeshCollider->SetMesh(nullptr);
}

engine::Bounds GridChunk::WorldBounds() const {
    return m_Renderer->WorldBounds();
}

}  // namespace Tarnwell
