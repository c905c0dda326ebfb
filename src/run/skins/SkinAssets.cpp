#include "run/skins/SkinAssets.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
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
