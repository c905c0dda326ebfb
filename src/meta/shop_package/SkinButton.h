#pragma once

#include "meta/shop_package/ShopTabs.h"

namespace engine {
class Image;
}

namespace Tarnwell::Shop {

/// One cell of a tab. In content: `Shop.SkinButton`.
class SkinButton : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SkinButton>& type);

    virtual void Initialize(BaseShopTab& tab, int skinId);
    /// Takes its look from the save record.
    virtual void UpdateVisual();
    virtual void OnClick() { m_BaseTab->SkinButtonClicked(*this); }

    void SelectedButton(const SkinButton& clicked);
    /// Equips the skin; a locked one is only highlighted.
    void Select();
    void Unselect();
    void RandomUnlockPicked();

    bool IsUnlocked() const { return m_IsUnlocked; }
    bool IsSelected() const { return m_IsSelected; }
    int SkinId() const { return m_SkinId; }
    /// Throws when the scene's list has no skin for this cell.
    BaseSkin& GetSkin() const { return *SkinManager::Instance()->GetSkin(m_SkinId); }

private:
    void ActiveVisual(bool unlock, bool selected);

    engine::Ref<engine::SceneObject> m_LockedObject;
    engine::Ref<engine::SceneObject> m_UnlockedObject;
    engine::Ref<engine::SceneObject> m_SelectedObject;
    engine::Ref<engine::SceneObject> m_LockText;
    engine::Ref<engine::Image> m_VisualSkin;
    engine::Ref<engine::Button> m_Button;

    engine::Ref<BaseShopTab> m_BaseTab;
    bool m_IsUnlocked = false;
    bool m_IsSelected = false;
    int m_SkinId = 0;
};

}  // namespace Tarnwell::Shop
