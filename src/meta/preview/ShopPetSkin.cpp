/*
 * Builds the shop's pet from its asset's shop template and keeps hold of that pet's material
 * component, through which one material can be put on each of its skinned meshes.
 */
#include "meta/preview/ShopPetSkin.h"

#include "engine/render/Renderer.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

void ShopPetSkin::InitializePetSkin(const PetSkinAsset& skin) {
    PetSkin::InitializePetSkin(skin);
    if (const auto pet = AddObject(skin.ShopTemplate())) m_PetSkinMaterials = pet->GetComponent<PetSkinMaterials>();
}

void ShopPetSkin::InitializePetSkinWithDarkMaterial(const PetSkinAsset& skin) {
    InitializePetSkin(skin);
    // Has to follow the build, which finds the renderers to darken.
    SetAllMaterials(Library::Instance()->DarkMaterial);
}

void ShopPetSkin::SetAllMaterials(const std::shared_ptr<engine::Material>& material) {
    if (!m_PetSkinMaterials) return;
    for (const auto& renderer : m_PetSkinMaterials->SkinnedMeshRenderers()) renderer->SetOwnMaterial(material);
}

}  // namespace sablewing::QXJ
