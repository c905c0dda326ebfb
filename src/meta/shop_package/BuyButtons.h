#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
namespace Tarnwell::DOTweeners {
class DOTweener;
}
namespace Tarnwell::Widgets {
class RewardedAdButton;
}

namespace Tarnwell::Shop {

class BaseShopCurrencyTab;

/// Shows the price of a tab's next skin, or that there is none left.
class BaseBuyButton : public engine::Component {
public:
    static void Describe(engine::TypeInfo<BaseBuyButton>& type);

    virtual void Initialize(BaseShopCurrencyTab& tab);
    virtual void CheckAvailableButton();

    void ChangePriceAspect(int price);
    void ShowInteractableVisual(bool show);
    void ChangeButtonAspect(bool show) { ShowInteractableVisual(show); }

    engine::Button& Button() const { return *m_Button; }

protected:
    BaseBuyButton() = default;

private:
    engine::Color m_DefaultColor = engine::WHITE;
    engine::Color m_NoCoinsColor{1, 0, 0};
    engine::Ref<engine::SceneObject> m_InteractableVisual;
    engine::Ref<engine::SceneObject> m_UninteractableButton;
    engine::Ref<engine::Label> m_PriceText;
    engine::Ref<engine::Button> m_Button;

    engine::Ref<BaseShopCurrencyTab> MBaseShopCurrencyTab;
};

/// Follows the coin balance and the unlocks.
class SoftCurrencyBuyButton final : public BaseBuyButton {
public:
    void Initialize(BaseShopCurrencyTab& tab) override;
};

/// Gives a rewarded button one look while a video is ready and another while it loads. In content: `Shop.AdsButton`.
class AdsButton final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<AdsButton>& type);

    void ChangeButtonAspect(bool ready) { EnableClaimAdsButton(ready); }
    void EnableClaimAdsButton(bool ready);

private:
    void HandleCreate() override;

    engine::Ref<engine::SceneObject> m_ClaimAds;
    engine::Ref<engine::SceneObject> m_NoClaimAds;
    engine::Ref<Widgets::RewardedAdButton> m_RewardedAdButton;
    engine::Ref<DOTweeners::DOTweener> m_Loading;
};

}  // namespace Tarnwell::Shop
