/*
 * Drives one skin cell of a shop tab. A click is only forwarded to the tab; the highlight changes
 * when SelectedButton is called with the clicked cell. The look follows from two flags, unlocked
 * and selected, which UpdateVisual reads afresh from the skin and the record, while Select and
 * Unselect reuse the stored unlock flag. Initialize must come first, since it gives the id by
 * which the skin is looked up.
 */
#include "meta/shop_package/SkinButton.h"

#include "core/haptics/HapticsManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/templates/BaseData.h"
#include "services/analytics/TWAnalytics.h"

namespace Tarnwell::Shop {

void SkinButton::Describe(engine::TypeInfo<SkinButton>& type) {
    type.Field("m_LockedObject", &SkinButton::m_LockedObject);
    type.Field("m_UnlockedObject", &SkinButton::m_UnlockedObject);
    type.Field("m_SelectedObject", &SkinButton::m_SelectedObject);
    type.Field("m_LockText", &SkinButton::m_LockText);
    type.Field("m_VisualSkin", &SkinButton::m_VisualSkin);
    type.Field("m_Button", &SkinButton::m_Button);
}

void SkinButton::Initialize(BaseShopTab& tab, int skinId) {
    m_BaseTab = tab;
    m_SkinId = skinId;
    m_Button->onClick.Subscribe(this, &SkinButton::OnClick);
}

void SkinButton::UpdateVisual() {
    m_VisualSkin->SetSprite(GetSkin().PreviewSprite());
    ActiveVisual(GetSkin().IsUnlocked(), Templates::Core::BaseData::Instance().CurrentSkinId == m_SkinId);
}

void SkinButton::ActiveVisual(bool unlock, bool selected) {
    m_IsUnlocked = unlock;
    m_IsSelected = selected;
    // Exactly one of the three state objects is active. For unlock false and selected true it is
    // the selected one, while the lock text still shows and the skin's picture stays hidden.
    m_UnlockedObject->SetActive(unlock && !selected);
    m_LockedObject->SetActive(!unlock && !selected);
    m_SelectedObject->SetActive(selected);
    m_VisualSkin->Object().SetActive(unlock);
    m_LockText->SetActive(!unlock);
}

void SkinButton::SelectedButton(const SkinButton& clicked) {
    if (&clicked == this) {
        Select();
    } else {
        Unselect();
    }
}

void SkinButton::Select() {
    ActiveVisual(m_IsUnlocked, true);
    // The highlight is already set here, so a locked cell looks selected but the equipped skin and
    // the listeners are left alone.
    if (!m_IsUnlocked) return;
    GetSkin().Equip();
    SkinManager::Instance()->OnSkinChanged.Raise(m_SkinId);
    MobileToolkit::Analytics::TWAnalytics::LogEvent(fmt::format("Skin_equipped_id_{}", m_SkinId));
    Haptics::Play(engine::HapticType::LightImpact);
}

void SkinButton::Unselect() {
    ActiveVisual(m_IsUnlocked, false);
}

void SkinButton::RandomUnlockPicked() {
    // Select goes by this flag and does not ask the skin, so without this line a Select that
    // follows would still stop at its locked return.
    m_IsUnlocked = true;
    GetSkin().Unlock();
}

}  // namespace Tarnwell::Shop
