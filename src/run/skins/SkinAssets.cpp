#include "run/skins/SkinAssets.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/StackedBand.h"
#include "run/skins/CharacterSkin.h"

namespace sablewing::QXJ {

void SkinAsset::Describe(engine::TypeInfo<SkinAsset>& type) {
    type.Field("m_ShopSprite", &SkinAsset::m_ShopSprite);
    type.Field("m_ComingSoon", &SkinAsset::m_ComingSoon);
}

void RingSkinAsset::Describe(engine::TypeInfo<RingSkinAsset>& type) {
    type.Base<SkinAsset>();
    type.Field("m_Mesh", &RingSkinAsset::m_Mesh);
    type.Field("m_MeshBreak", &RingSkinAsset::m_MeshBreak);
    type.Field("m_NeckSides", &RingSkinAsset::m_NeckSides);
    type.Field("m_NeckUpright", &RingSkinAsset::m_NeckUpright);
}

namespace {

constexpr float RING_SPACING = 0.125f;  ///< Of the rings of every neck, in the ring's own units.
/// Below this radius on the screen a ring is drawn coarse anyway, and the rings of a neck stand at most 8 pixels
/// apart, or under one once the finish widens them.
constexpr float BAND_PIXELS = 22;
/// Down to this radius the bands are closed on top where they bridge a dip: only the rings just below the whole ones
/// show their tops, and a neck's rings shrink little from one to the next.
constexpr float LIDDED_PIXELS = 20;
/// Below this radius rings wear their models' `distant` shapes.
constexpr float DISTANT_PIXELS = 9;
constexpr int DISTANT_SIDES = 10;

}  // namespace

const std::shared_ptr<engine::Mesh>& RingSkinAsset::NeckMesh() const {
    if (m_NeckMesh || !m_Mesh || m_Mesh->SubMeshCount() != 1) return m_NeckMesh ? m_NeckMesh : m_Mesh;

    // A copy for the bounds and for whoever reads the renderer's mesh; what is drawn is always one of the levels,
    // the finest being the skin's own mesh, so that necks and the track still share their draw calls.
    m_NeckMesh = std::make_shared<engine::Mesh>();
    m_NeckMesh->SetName(m_Mesh->Name());
    m_NeckMesh->SetVertices(m_Mesh->Vertices());
    m_NeckMesh->SetNormals(m_Mesh->Normals());
    m_NeckMesh->SetUvs(m_Mesh->Uvs());
    m_NeckMesh->SetColors(m_Mesh->Colors());
    m_NeckMesh->SetTriangles(m_Mesh->Triangles());
    m_NeckMesh->AddLevelOfDetail(m_Mesh, engine::INFINITE);
    std::size_t last = m_Mesh->Triangles().size();
    const auto offer = [&](std::shared_ptr<const engine::Mesh> level, float pixels, bool always = false) {
        if (level->Triangles().empty() || (level->Triangles().size() >= last && !always)) return;
        last = level->Triangles().size();
        m_NeckMesh->AddLevelOfDetail(std::move(level), pixels);
    };
    for (const engine::Mesh::LevelOfDetail& level : m_Mesh->LevelsOfDetail()) {
        if (level.pixels > BAND_PIXELS) offer(level.mesh, level.pixels);
    }
    const engine::Mesh& near = m_Mesh->AtScreenRadius(BAND_PIXELS * 0.99f);
    offer(engine::StackedBand(near, m_NeckSides, RING_SPACING, m_NeckUpright, true), BAND_PIXELS);
    offer(engine::StackedBand(near, m_NeckSides, RING_SPACING, m_NeckUpright), LIDDED_PIXELS);
    if (const engine::Mesh& far = m_Mesh->AtScreenRadius(DISTANT_PIXELS * 0.99f); &far != &near) {
        // Even where it is no cheaper, so that the ring changes its shape where it always has.
        offer(engine::StackedBand(far, std::min(m_NeckSides, DISTANT_SIDES), RING_SPACING), DISTANT_PIXELS, true);
    }
    for (const engine::Mesh::LevelOfDetail& level : m_Mesh->LevelsOfDetail()) {
        if (level.pixels < DISTANT_PIXELS) offer(level.mesh, level.pixels);
    }
    return m_NeckMesh;
}

void CharacterSkinAsset::Describe(engine::TypeInfo<CharacterSkinAsset>& type) {
    type.Base<SkinAsset>();
    type.Field("m_GameplayColor", &CharacterSkinAsset::m_GameplayColor);
    type.Field("m_Helmet", &CharacterSkinAsset::m_Helmet);
    type.Field("m_Glasses", &CharacterSkinAsset::m_Glasses);
    type.Field("m_Gloves_R", &CharacterSkinAsset::m_Gloves_R);
    type.Field("m_Gloves_L", &CharacterSkinAsset::m_Gloves_L);
    type.Field("m_Shoes_R", &CharacterSkinAsset::m_Shoes_R);
    type.Field("m_Shoes_L", &CharacterSkinAsset::m_Shoes_L);
    type.Field("m_Bag", &CharacterSkinAsset::m_Bag);
}

void PetSkinAsset::Describe(engine::TypeInfo<PetSkinAsset>& type) {
    type.Base<SkinAsset>();
    type.Field("m_BodyTemplate", &PetSkinAsset::m_BodyTemplate);
    type.Field("m_ShopTemplate", &PetSkinAsset::m_ShopTemplate);
}

void PetData::Describe(engine::TypeInfo<PetData>& type) {
    type.Field("m_BodyTemplate", &PetData::m_BodyTemplate);
}

}  // namespace sablewing::QXJ
