/*
 * Dresses a character for display in the shop, either in its own colours or all in the dark
 * material. Each entry point lets the base class apply the skin and then sets materials on the
 * body, the skin parts or the neck rings. Where a general and a coloured material both apply, the
 * general one goes on first, as it covers every material of a part.
 */
#include "meta/preview/ShopCharacterSkin.h"

#include "engine/render/Renderer.h"
#include "run/character/RingNeck.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

using engine::Material;

void ShopCharacterSkin::Describe(engine::TypeInfo<ShopCharacterSkin>& type) {
    type.Base<CharacterSkin>();
    type.Field("m_CharacterSkin", &ShopCharacterSkin::m_CharacterSkin);
    type.Field("m_RingSkin", &ShopCharacterSkin::m_RingSkin);
    type.Field("m_CharacterRenderers", &ShopCharacterSkin::m_CharacterRenderers);
    type.Field("m_RingNeckSkinParts", &ShopCharacterSkin::m_RingNeckSkinParts);
    type.Field("m_RingNecks", &ShopCharacterSkin::m_RingNecks);
}

void ShopCharacterSkin::Start() {
    // Both skins have to be assigned; with only one of them nothing is applied here, and a caller
    // has to do it.
    if (m_CharacterSkin && m_RingSkin) Initialize(*m_CharacterSkin, *m_RingSkin);
}

void ShopCharacterSkin::InitializeCharacterSkin(const CharacterSkinAsset& skin) {
    const auto material = Library::Instance()->GetMaterialByGameplayColor(skin.m_GameplayColor);
    CharacterSkin::InitializeCharacterSkin(skin);
    // Clears what an earlier dark display left on the parts. After InitializeMaterial it would
    // paint over the colour.
    ResetAnotherSkinPartMaterial();
    InitializeMaterial(material);
    SetRingMaterials(material);
}

void ShopCharacterSkin::InitializeRingSkin(const RingSkinAsset& skin) {
    const Library& library = *Library::Instance();
    CharacterSkin::InitializeRingSkin(skin);
    ResetAllRingMaterials();
    // The colour comes from the loaded character skin and not from the ring skin, so the rings
    // match the character in use.
    SetRingMaterials(library.GetMaterialByGameplayColor(library.GetLoadedCharacterSkin().m_GameplayColor));
    // Raised last, when the rings already have their final materials. The dark variant does not
    // raise it.
    OnRingSkinChange.Raise(skin);
}

void ShopCharacterSkin::InitializeCharacterSkinWithDarkMaterial(const CharacterSkinAsset& skin) {
    const auto& dark = Library::Instance()->DarkMaterial;
    CharacterSkin::InitializeCharacterSkin(skin);
    InitializeMaterial(dark);
    // InitializeMaterial alone is not relied on for the parts: this call sets all their materials,
    // so that none keeps its own look.
    SetAnotherSkinPartMaterial(dark);
}

void ShopCharacterSkin::InitializeRingSkinWithDarkMaterial(const RingSkinAsset& skin) {
    CharacterSkin::InitializeRingSkin(skin);
    SetAllRingMaterials(Library::Instance()->DarkMaterial);
}

void ShopCharacterSkin::InitializeMaterial(const std::shared_ptr<Material>& material) {
    SetInstantiatedSkinPartsMaterials(material);
    SetBodyMaterial(material);
}

void ShopCharacterSkin::SetBodyMaterial(const std::shared_ptr<Material>& material) {
    SetSkinMaterial(m_CharacterRenderers, material);
}

void ShopCharacterSkin::SetAnotherSkinPartMaterial(const std::shared_ptr<Material>& material) {
    SetSkinPartAllMaterials(m_InstantiatedSkinParts, material);
}

void ShopCharacterSkin::SetRingMaterials(const std::shared_ptr<Material>& material) {
    SetSkinPartsMaterials(m_RingNeckSkinParts, material);
}

void ShopCharacterSkin::SetAllRingMaterials(const std::shared_ptr<Material>& material) {
    SetSkinPartAllMaterials(m_RingNeckSkinParts, material);
}

void ShopCharacterSkin::ResetAnotherSkinPartMaterial() {
    SetAnotherSkinPartMaterial(Library::Instance()->GeneralMaterial);
}

void ShopCharacterSkin::ResetAllRingMaterials() {
    SetAllRingMaterials(Library::Instance()->GeneralMaterial);
}

void ShopCharacterSkin::SetSkinMaterial(std::span<const engine::Ref<engine::Renderer>> renderers,
                                        const std::shared_ptr<Material>& material) {
    for (const auto& renderer : renderers) renderer->SetSharedMaterial(material);
}

void ShopCharacterSkin::SetSkinPartAllMaterials(Parts parts, const std::shared_ptr<Material>& material) {
    for (const auto& part : parts) part->SetAllMaterial(material);
}

}  // namespace sablewing::QXJ
