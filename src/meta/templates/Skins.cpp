/*
 * Answers which skins exist and which are locked, with the unlocks and the equipped id kept in the
 * BaseData record rather than in the skin assets. SkinManager filters copies of its list, so
 * callers can change a result without touching the scene's list. Its entries must not be null,
 * since the searches call into them unchecked.
 */
#include "meta/templates/Skins.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "meta/templates/BaseData.h"

namespace Tarnwell::Templates::Core {
namespace {

SkinManager::Skins OnlyLocked(SkinManager::Skins skins) {
    std::erase_if(skins, [](const auto& skin) { return skin->IsUnlocked(); });
    return skins;
}

}  // namespace

void BaseSkin::Describe(engine::TypeInfo<BaseSkin>& type) {
    type.Field("m_ID", &BaseSkin::m_ID);
    type.Field("m_UnlockMethod", &BaseSkin::m_UnlockMethod);
    type.Field("m_PreviewSprite", &BaseSkin::m_PreviewSprite);
    type.Field("m_PreviewObject", &BaseSkin::m_PreviewObject);
}

void BaseSkin::Unlock() {
    BaseData::Instance().UnlockSkin(*this);
}

bool BaseSkin::IsUnlocked() const {
    return BaseData::Instance().HasUnlockedSkin(*this);
}

void Skin::Equip() {
    // Stores GetID, not m_ID: a shop skin with m_ID 2 is saved as 102, which is also the id that
    // SkinManager::GetSkin looks for.
    BaseData::Instance().CurrentSkinId = GetID();
}

void SkinManager::Describe(engine::TypeInfo<SkinManager>& type) {
    type.Field("m_SkinList", &SkinManager::m_SkinList);
}

engine::Ref<BaseSkin> SkinManager::GetSkin(int id) const {
    // Should two skins share an id, the first in the list is found.
    const auto found = std::ranges::find(m_SkinList, id, &BaseSkin::GetID);
    return found == m_SkinList.end() ? nullptr : found->get();
}

SkinManager::Skins SkinManager::GetSkins(SkinUnlockMethod method) const {
    Skins skins = m_SkinList;
    std::erase_if(skins, [method](const auto& skin) { return skin->UnlockMethod() != method; });
    return skins;
}

SkinManager::Skins SkinManager::GetLockedSkins() const {
    return OnlyLocked(m_SkinList);
}

SkinManager::Skins SkinManager::GetLockedSkins(SkinUnlockMethod method) const {
    return OnlyLocked(GetSkins(method));
}

engine::Ref<BaseSkin> SkinManager::GetRandomLockedSkin(SkinUnlockMethod method) const {
    // Filtered anew on each call, so a skin unlocked since the last one is no longer drawn.
    const Skins locked = GetLockedSkins(method);
    return locked.empty() ? nullptr : locked[engine::Random().Range(0, static_cast<int>(locked.size()))].get();
}

void BaseChestRoomReward::Describe(engine::TypeInfo<BaseChestRoomReward>& type) {
    type.Field("m_RewardSprite", &BaseChestRoomReward::m_RewardSprite);
}

void SkinChestRoomReward::Describe(engine::TypeInfo<SkinChestRoomReward>& type) {
    type.Base<BaseChestRoomReward>();
    type.Field("m_Skin", &SkinChestRoomReward::m_Skin);
}

}  // namespace Tarnwell::Templates::Core
