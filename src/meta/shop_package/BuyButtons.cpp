/*
 * Keeps two kinds of shop button in step with what they offer. A buy button asks its tab whether a
 * locked skin remains and what it costs, then picks its look and the price colour; the coin
 * version repeats this on every coin change and unlock. The ad button follows the readiness of its
 * video instead, and runs a loading tween while there is none.
 */
#include "meta/shop_package/BuyButtons.h"

#include "engine/ui/Label.h"
#include "meta/shop_package/CurrencyTabs.h"
#include "meta/templates/BaseDataManager.h"
#include "presentation/tweening/DOTweener.h"
#include "services/widgets/RewardedAdButton.h"

namespace Tarnwell::Shop {

void BaseBuyButton::Describe(engine::TypeInfo<BaseBuyButton>& type) {
    type.Field("m_DefaultColor", &BaseBuyButton::m_DefaultColor);
    type.Field("m_NoCoinsColor", &BaseBuyButton::m_NoCoinsColor);
    type.Field("m_InteractableVisual", &BaseBuyButton::m_InteractableVisual);
    type.Field("m_UninteractableButton", &BaseBuyButton::m_UninteractableButton);
    type.Field("m_PriceText", &BaseBuyButton::m_PriceText);
    type.Field("m_Button", &BaseBuyButton::m_Button);
}

// The tab must be stored before the check, which reads everything from it.
void BaseBuyButton::Initialize(BaseShopCurrencyTab& tab) {
    MBaseShopCurrencyTab = tab;
    CheckAvailableButton();
}

void BaseBuyButton::CheckAvailableButton() {
    const bool available = MBaseShopCurrencyTab->HasLockedSkin();
    ShowInteractableVisual(available);
    // The price is asked for only while a skin is locked. Once all are owned, the count of
    // unlocked skins may point past the end of the price table, and the lookup would throw.
    if (available) ChangePriceAspect(MBaseShopCurrencyTab->GetSkinPrice());
}

void BaseBuyButton::ChangePriceAspect(int price) {
    // A balance equal to the price counts as enough, as it does in BuySkin.
    m_PriceText->SetColor(MBaseShopCurrencyTab->GetCurrencyAmount() < price ? m_NoCoinsColor : m_DefaultColor);
    m_PriceText->SetText(MBaseShopCurrencyTab->GetSpriteAssetPrefix() + std::to_string(price));
}

void BaseBuyButton::ShowInteractableVisual(bool show) {
    m_InteractableVisual->SetActive(show);
    m_UninteractableButton->SetActive(!show);
}

void SoftCurrencyBuyButton::Initialize(BaseShopCurrencyTab& tab) {
    BaseBuyButton::Initialize(tab);
    // Both events are needed: a purchase spends the coins first and unlocks later, so only the
    // second refresh sees the next price.
    Templates::Core::BaseDataManager::Instance()->OnCoinsChanged.Subscribe(this, &BaseBuyButton::CheckAvailableButton);
    SkinManager::Instance()->OnSkinUnlocked.Subscribe(this, &BaseBuyButton::CheckAvailableButton);
}

void AdsButton::Describe(engine::TypeInfo<AdsButton>& type) {
    type.Field("m_ClaimAds", &AdsButton::m_ClaimAds);
    type.Field("m_NoClaimAds", &AdsButton::m_NoClaimAds);
    type.Field("m_RewardedAdButton", &AdsButton::m_RewardedAdButton);
    type.Field("m_Loading", &AdsButton::m_Loading);
}

void AdsButton::HandleCreate() {
    if (m_RewardedAdButton)
        m_RewardedAdButton->OnRewardedAdStatusChanged.Subscribe(this, &AdsButton::ChangeButtonAspect);
}

void AdsButton::EnableClaimAdsButton(bool ready) {
    m_ClaimAds->SetActive(ready);
    m_NoClaimAds->SetActive(!ready);
    // The looks have changed by now even under a hidden parent; the tween is started or stopped
    // only under an active one.
    if (!Object().Parent()->ActiveInHierarchy()) return;
    if (ready) {
        m_Loading->Stop();
    } else {
        m_Loading->Play();
    }
}

}  // namespace Tarnwell::Shop
