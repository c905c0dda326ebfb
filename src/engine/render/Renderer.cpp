/*
 * Keeps a renderer in the RenderSystem's list while it is enabled, and manages the materials and
 * the mesh that it shows. Both may be shared with other renderers until an own copy is asked for.
 * m_OwnCopies remembers which materials were copied here, so that a slot is copied once and a
 * replaced copy is let go. For each view, Collect hands the mesh to a DrawList, slot by slot.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/StockAssets.h"

namespace engine {

void Renderer::Describe(TypeInfo<Renderer>& type) {
    type.Field("materials", &Renderer::m_Materials);
    type.Shorthand("material", [](Renderer& renderer, const Value& value) {
        renderer.SetSharedMaterial(value.As<std::shared_ptr<Material>>());
    });
    type.Field("color", &Renderer::m_Color);
    type.Field("shadows", &Renderer::m_Shadows);
    type.Field("overlay", &Renderer::m_IsOverlay);
    type.Field("overlayOrder", &Renderer::m_OverlayOrder);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_Materials.empty()) m_Materials.emplace_back();
    // Setting the same material again must not forget that it is an own copy, or OwnMaterial would
    // copy it once more.
    if (m_Materials.front() != material) std::erase(m_OwnCopies, m_Materials.front());
    m_Materials.front() = std::move(material);
}

void Renderer::SetSharedMaterials(Materials materials) {
    m_Materials = std::move(materials);
    std::erase_if(m_OwnCopies, [this](const auto& own) { return std::ranges::count(m_Materials, own) == 0; });
}

const std::shared_ptr<Material>& Renderer::OwnMaterial(int slot) {
    if (m_Materials.empty()) m_Materials.emplace_back();
    // Only the first slot is created on demand; any other that is missing throws
    // std::out_of_range.
    std::shared_ptr<Material>& material = m_Materials.at(slot);
    if (std::ranges::count(m_OwnCopies, material) == 0) {
        // For an empty slot this copies the default material, so that the shared default itself
        // stays unchanged.
        material = MaterialToDraw(slot).Instantiate();
        m_OwnCopies.push_back(material);
    }
    return material;
}

void Renderer::SetOwnMaterial(const std::shared_ptr<Material>& material) {
    SetSharedMaterial(material);
    OwnMaterial();
}

void Renderer::HandleEnable() {
    System<RenderSystem>().Add(*this);
}

void Renderer::HandleDisable() {
    System<RenderSystem>().Remove(*this);
}

const std::shared_ptr<Material>& Renderer::DefaultMaterial() const {
    return System<StockAssets>().lit;
}

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::m_Mesh);
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    // Ownership survives only if the mesh set is the one already held.
    m_OwnsMesh = m_OwnsMesh && mesh == m_Mesh;
    m_Mesh = std::move(mesh);
}

const std::shared_ptr<Mesh>& MeshRenderer::OwnMesh() {
    if (!m_OwnsMesh) m_Mesh = m_Mesh ? std::make_shared<Mesh>(*m_Mesh) : std::make_shared<Mesh>();
    m_OwnsMesh = true;
    return m_Mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    return m_Mesh ? m_Mesh->GetBounds().Transformed(Object().LocalToWorld()) : Renderer::WorldBounds();
}

void MeshRenderer::Collect(DrawList& list) const {
    if (!m_Mesh) return;
    const Mat4& toWorld = Object().LocalToWorld();
    const DrawList::Sighting sighting = list.Sight(*m_Mesh, toWorld);
    // Without a mesh in the sighting there is nothing to add. Otherwise the slots are counted on
    // that mesh, not on m_Mesh.
    if (!sighting.mesh) return;
    for (int slot = 0; slot < sighting.mesh->SubMeshCount(); ++slot) {
        list.Add(sighting, slot, MaterialToDraw(slot), toWorld, GetColor());
    }
}

}  // namespace engine
