#pragma once

#include "engine/math/Curve.h"
#include "meta/shop_package/ShopTabs.h"

namespace engine {
class Label;
}
namespace Tarnwell::Widgets {
class RewardedAdButton;
}

namespace Tarnwell::Shop {

class BaseBuyButton;

/// Sells a random locked skin, at a price that grows with the number owned, and currency for a video.
class BaseShopCurrencyTab : public BaseShopTab {
public:
    static constexpr std::string_view CONTROL_LOCK_ID = "ShopLock";

    static void Describe(engine::TypeInfo<BaseShopCurrencyTab>& type);

    void Initialize(CanvasShop& shop) override;

    const std::vector<int>& SkinPrices() const { return m_SkinPrices; }
    bool HasLockedSkin() const;
    /// Of the next skin. Throws when the table has no price for it.
    int GetSkinPrice() const;
    int GetSkinPriceByUnlockedSkinCount(int count) const { return m_SkinPrices.at(count); }

    virtual int GetCurrencyAmount() const = 0;
    /// What stands before an amount in a label.
    virtual std::string GetSpriteAssetPrefix() const = 0;

protected:
    virtual void RewardedAdButton_OnRewardedAdCompleted(bool complete);
    virtual void BaseBuyButton_OnClick() { BuySkin(); }
    virtual void EarnCurrency() = 0;
    virtual void SpendCurrency(int price) = 0;

    virtual void BuySkin();
    /// Hops over the cells ever more slowly, and unlocks the one it ends on.
    virtual engine::Routine CO_UnlockRandomSkin(Cells cells);
    virtual Cells ComputeLockedSkin(const Cells& cells) const;
    /// The indices of all the other cells, shuffled.
    virtual std::vector<int> CreateRandomIndexList(const Cells& cells, engine::Ref<SkinButton> current) const;
    virtual void UnlockSkin(SkinButton& cell);

    int m_CurrencyRewardValue = 1000;  ///< For a video.
    engine::Ref<Widgets::RewardedAdButton> m_RewardedAdButton;

private:
    void RewardedAdButton_OnClick();
    void StopAwaitingVideo();

    std::vector<int> m_SkinPrices;  ///< By the number of this method's skins that are unlocked.
    engine::Ref<BaseBuyButton> m_BaseBuyButton;
    engine::Ref<engine::Label> m_RewardedAdText;
    float m_UnlockRandomDuration = 3;           ///< Seconds.
    float m_UnlockRandomDefaultOffset = 0.01f;  ///< Seconds to the first hop.
    /// Seconds that each hop adds to the gap, over the progress from 0 to 1.
    engine::Curve m_UnlockRandomOffsetCurve = engine::Curve::Linear();
};

/// The tab that deals in coins.
class SoftShopCurrencyTab final : public BaseShopCurrencyTab {
public:
    int GetCurrencyAmount() const override;
    std::string GetSpriteAssetPrefix() const override { return "<sprite name=“Coins”> "; }

private:
    void EarnCurrency() override;
    void SpendCurrency(int price) override;
};

}  // namespace Tarnwell::Shop
