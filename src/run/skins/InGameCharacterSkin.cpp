/*
 * Dresses the runner as soon as it is created, and recolours the worn parts when the character's
 * material changes. New parts are copies of templates that know nothing of the current colour, so
 * putting on a body skin applies it as well.
 */
#include "run/skins/InGameCharacterSkin.h"

#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

void InGameCharacterSkin::HandleCreate() {
    CharacterSkin::HandleCreate();
    GameManager_OnSkinUpdated();
    CharacterModel::OnChangeMaterial.Subscribe(this, &InGameCharacterSkin::CharacterModel_OnChangeMaterial);
}

void InGameCharacterSkin::InitializeCharacterSkin(const CharacterSkinAsset& skin) {
    // The base call fills the list of worn parts, so the colour has to follow it.
    CharacterSkin::InitializeCharacterSkin(skin);
    SetInstantiatedSkinPartsMaterials(Library::Instance()->GetMaterialByCharacterColor());
}

void InGameCharacterSkin::CharacterModel_OnChangeMaterial(const std::shared_ptr<engine::Material>& material) {
    SetInstantiatedSkinPartsMaterials(material);
}

std::span<const engine::Ref<RingNeck>> InGameCharacterSkin::GetRingNecks() const {
    return CharacterModel::Instance()->CharacterNeckController().RingNecks();
}

}  // namespace sablewing::QXJ
