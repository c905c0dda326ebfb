#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Kept for those who ask; shadows are drawn by BlobShadow.
enum class ShadowMode { Off, On, TwoSided, ShadowsOnly };
ENGINE_ENUM(ShadowMode, Off, On, TwoSided, ShadowsOnly)

/// Anything that cameras see. In content every renderer takes `material` (or `materials`, one for each slot of the
/// mesh), `color`, `shadows`, `overlay` and `overlayOrder`.
class Renderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    static void Describe(TypeInfo<Renderer>& type);

    /// Of the first slot; empty when there is none, and then the renderer's default is drawn.
    std::shared_ptr<Material> SharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front(); }
    /// Also drops the renderer's own copy of the one before.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const Materials& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(Materials materials);

    /// The renderer's own copy of a slot's material, made at the first call. It stands in the slot from then on.
    const std::shared_ptr<Material>& OwnMaterial(int slot = 0);
    /// Puts a copy of `material` in the first slot.
    void SetOwnMaterial(const std::shared_ptr<Material>& material);

    /// Multiplies the colour of the materials. Cheaper than an own material.
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    /// In world space, as of now.
    virtual Bounds WorldBounds() const { return {Object().Position(), {}}; }
    /// Adds what there is to draw.
    virtual void Collect(DrawList& list) const = 0;

    ShadowMode m_Shadows = ShadowMode::On;
    /// Drawn over the interface and by no camera, with world units as screen pixels, like an overlay canvas.
    bool m_IsOverlay = false;
    /// An overlay renderer is drawn over the canvases of a sort order up to this, and under the rest.
    int m_OverlayOrder = std::numeric_limits<int>::max();

protected:
    void HandleEnable() override;
    void HandleDisable() override;

    /// The slot's material; a slot that is missing or empty shows the default.
    const Material& MaterialToDraw(std::size_t slot) const {
        return slot < m_Materials.size() && m_Materials[slot] ? *m_Materials[slot] : *DefaultMaterial();
    }
    virtual const std::shared_ptr<Material>& DefaultMaterial() const;

private:
    friend class RenderSystem;

    Materials m_Materials;
    Color m_Color = WHITE;
    Materials m_OwnCopies;
    std::size_t m_ListIndex = 0;
};

/// `MeshRenderer: {mesh: models/ring, material: materials/gameplay_red}`. Without a material it shows the model's own
/// colours. Renderers with the same mesh and like materials are one draw call.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeInfo<MeshRenderer>& type);

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    /// The renderer's own copy of the mesh (or a new empty one), made at the first call and shown from then on.
    const std::shared_ptr<Mesh>& OwnMesh();

    /// Of size zero without a mesh, or with an empty one.
    Bounds WorldBounds() const override;
    void Collect(DrawList& list) const override;

private:
    std::shared_ptr<Mesh> m_Mesh;
    bool m_OwnsMesh = false;
};

}  // namespace engine
