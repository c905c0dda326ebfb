#pragma once

#include <memory>
#include <vector>

#include "core/base/Singletons.h"

namespace engine {
class Sprite;
}

namespace Tarnwell::Templates::Core {

/// Each value is also the first id of that method's skins.
enum class SkinUnlockMethod { ByDefault = 0, Shop = 100, ChestRoom = 200, MysteryBox = 300 };
ENGINE_ENUM(SkinUnlockMethod, ByDefault, Shop, ChestRoom, MysteryBox)

/// Something that a host game sells or gives away.
///
///     {type: Skin, m_ID: 2, m_UnlockMethod: Shop, m_PreviewSprite: sprites/hat, m_PreviewObject: templates/hat}
class BaseSkin : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<BaseSkin>& type);

    virtual void Equip() = 0;
    virtual void Unlock();
    virtual int GetDisplayedIndex() const { return m_ID; }
    /// What the save record stores; distinct among the skins of a scene.
    virtual int GetID() const { return m_ID + static_cast<int>(m_UnlockMethod); }

    bool IsUnlocked() const;
    SkinUnlockMethod UnlockMethod() const { return m_UnlockMethod; }
    const std::shared_ptr<engine::Sprite>& PreviewSprite() const { return m_PreviewSprite; }
    engine::Ref<engine::SceneObject> PreviewObject() const { return m_PreviewObject; }

private:
    int m_ID = -1;  ///< Within its unlock method, below 100.
    SkinUnlockMethod m_UnlockMethod = SkinUnlockMethod::ByDefault;
    std::shared_ptr<engine::Sprite> m_PreviewSprite;
    engine::Ref<engine::SceneObject> m_PreviewObject;
};

class Skin final : public BaseSkin {
public:
    /// Whether it is unlocked or not. The caller raises `SkinManager::OnSkinChanged`.
    void Equip() override;
};

/// The scene's skins. Every answer is in the order of the list.
class SkinManager : public Tarnwell::Core::Singletons::SceneSingleton<SkinManager> {
public:
    using Skins = std::vector<std::shared_ptr<BaseSkin>>;

    static void Describe(engine::TypeInfo<SkinManager>& type);

    const Skins& SkinList() const { return m_SkinList; }
    void SetSkinList(Skins skins) { m_SkinList = std::move(skins); }

    /// Empty when no skin has that id.
    engine::Ref<BaseSkin> GetSkin(int id) const;
    Skins GetSkins(SkinUnlockMethod method) const;
    Skins GetLockedSkins() const;
    Skins GetLockedSkins(SkinUnlockMethod method) const;
    /// Empty when none is locked.
    virtual engine::Ref<BaseSkin> GetRandomLockedSkin(SkinUnlockMethod method) const;

    // Both with the skin's id.
    engine::Event<int> OnSkinChanged;
    engine::Event<int> OnSkinUnlocked;

private:
    Skins m_SkinList;
};

/// What a host game's chest room can hand out.
class BaseChestRoomReward : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<BaseChestRoomReward>& type);

    virtual void Claim() = 0;

    const std::shared_ptr<engine::Sprite>& RewardSprite() const { return m_RewardSprite; }
    void SetRewardSprite(std::shared_ptr<engine::Sprite> sprite) { m_RewardSprite = std::move(sprite); }

private:
    std::shared_ptr<engine::Sprite> m_RewardSprite;
};

class SkinChestRoomReward final : public BaseChestRoomReward {
public:
    static void Describe(engine::TypeInfo<SkinChestRoomReward>& type);

    void Claim() override { engine::Ref<BaseSkin>(m_Skin.get())->Unlock(); }

    const std::shared_ptr<BaseSkin>& Skin() const { return m_Skin; }
    void SetSkin(std::shared_ptr<BaseSkin> skin) { m_Skin = std::move(skin); }

private:
    std::shared_ptr<BaseSkin> m_Skin;
};

}  // namespace Tarnwell::Templates::Core
