/*
 * Dresses a figure by copying the parts of a body skin onto attachment points and handing a ring
 * skin to its rings. A skin event makes GameManager_OnSkinUpdated fetch both equipped skins, and
 * Initialize applies the body and then the rings through virtual methods. The copies are kept in
 * m_InstantiatedSkinParts, on which both recolouring and clearing work. Creation only subscribes
 * here, so a subclass that must be dressed at once has to ask for it.
 */
#include "run/skins/CharacterSkin.h"

#include "engine/render/Renderer.h"
#include "run/character/RingNeck.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/skins/InstantiateOn.h"

namespace sablewing::QXJ {

using engine::Material;

void CharacterSkinPart::MaterialChanger::Describe(engine::TypeInfo<MaterialChanger>& type) {
    type.Field("m_Renderer", &MaterialChanger::m_Renderer);
    type.Field("m_MaterialID", &MaterialChanger::m_MaterialID);
}

void CharacterSkinPart::Describe(engine::TypeInfo<CharacterSkinPart>& type) {
    type.Field("m_MaterialChanger", &CharacterSkinPart::m_MaterialChanger);
    type.Field("m_AllSkinPart", &CharacterSkinPart::m_AllSkinPart);
}

void CharacterSkinPart::SetMaterial(const std::shared_ptr<Material>& material) {
    for (const auto& [renderer, slot] : m_MaterialChanger) {
        // A copy of the list is changed and set back whole, so the other slots keep their
        // materials: with three slots and slot 1, only the middle one changes. An index outside
        // the list makes at() throw.
        auto materials = renderer->SharedMaterials();
        materials.at(slot) = material;
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void CharacterSkinPart::SetAllMaterial(const std::shared_ptr<Material>& material) {
    for (const auto& renderer : m_AllSkinPart) {
        // The new list is as long as the old one: a renderer with three slots gets the same
        // material three times.
        renderer->SetSharedMaterials(std::vector(renderer->SharedMaterials().size(), material));
    }
}

void CharacterSkin::Describe(engine::TypeInfo<CharacterSkin>& type) {
    type.Field("m_HelmetRoot", &CharacterSkin::m_HelmetRoot);
    type.Field("m_GlassesRoot", &CharacterSkin::m_GlassesRoot);
    type.Field("m_GlovesRoot_R", &CharacterSkin::m_GlovesRoot_R);
    type.Field("m_GlovesRoot_L", &CharacterSkin::m_GlovesRoot_L);
    type.Field("m_ShoesRoot_R", &CharacterSkin::m_ShoesRoot_R);
    type.Field("m_ShoesRoot_L", &CharacterSkin::m_ShoesRoot_L);
    type.Field("m_BagRoot", &CharacterSkin::m_BagRoot);
}

void CharacterSkin::HandleCreate() {
    GameManager::OnBodySkinUpdated.Subscribe(this, &CharacterSkin::GameManager_OnSkinUpdated);
    // Either event puts on both skins again, so a new ring skin also rebuilds the worn parts.
    GameManager::OnNeckSkinUpdated.Subscribe(this, &CharacterSkin::GameManager_OnSkinUpdated);
}

void CharacterSkin::GameManager_OnSkinUpdated() {
    const Library& library = *Library::Instance();
    Initialize(library.GetLoadedCharacterSkin(), library.GetLoadedRingSkin());
}

void CharacterSkin::Initialize(const CharacterSkinAsset& characterSkin, const RingSkinAsset& ringSkin) {
    InitializeCharacterSkin(characterSkin);
    InitializeRingSkin(ringSkin);
}

void CharacterSkin::InitializeCharacterSkin(const CharacterSkinAsset& skin) {
    // The old copies go first, or the new parts would be worn together with them.
    ClearObjects();
    AddObject(skin.m_Helmet, m_HelmetRoot);
    AddObject(skin.m_Glasses, m_GlassesRoot);
    AddObject(skin.m_Gloves_R, m_GlovesRoot_R);
    AddObject(skin.m_Gloves_L, m_GlovesRoot_L);
    AddObject(skin.m_Shoes_R, m_ShoesRoot_R);
    AddObject(skin.m_Shoes_L, m_ShoesRoot_L);
    AddObject(skin.m_Bag, m_BagRoot);
}

void CharacterSkin::InitializeRingSkin(const RingSkinAsset& skin) {
    // Without an override of GetRingNecks the span is empty and no ring changes.
    SetRingNeckSkin(GetRingNecks(), skin);
}

void CharacterSkin::SetRingNeckSkin(std::span<const engine::Ref<RingNeck>> rings, const RingSkinAsset& skin) {
    for (const auto& ring : rings) ring->SetRingSkin(skin);
}

void CharacterSkin::ClearObjects() {
    for (const auto& part : m_InstantiatedSkinParts) {
        if (part) engine::Destroy(part->Object());
    }
    m_InstantiatedSkinParts.clear();
}

void CharacterSkin::AddObject(engine::Ref<CharacterSkinPart> part, engine::Ref<engine::SceneObject> root) {
    // Tested before root is used, so a part that the skin leaves out needs no attachment point.
    if (!part) return;
    // The component is taken from the copy, so later material changes go to the worn part and not
    // to the template.
    m_InstantiatedSkinParts.emplace_back(InstantiateOn(*root, part->Object()).GetComponent<CharacterSkinPart>());
}

void CharacterSkin::SetInstantiatedSkinPartsMaterials(const std::shared_ptr<Material>& material) {
    SetSkinPartsMaterials(m_InstantiatedSkinParts, material);
}

void CharacterSkin::SetSkinPartsMaterials(Parts parts, const std::shared_ptr<Material>& material) {
    for (const auto& part : parts) part->SetMaterial(material);
}

}  // namespace sablewing::QXJ
