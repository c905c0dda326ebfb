#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace Tarnwell::Widgets {
class RewardedAdButton;
}

namespace sablewing::QXJ {

class NotifyDot;
class SkinSelector;
class SkinUnlockButton;
class Tab;

/// The skin shop: a tab for each kind of skin, a preview, a roulette that sells a random locked skin, and a video that
/// pays coins. It sets itself up each time it shows.
class ShopUI final : public engine::Component {
public:
    static constexpr std::string_view ANALYTICS_SHOP_FIRST_ACCESS_NAME = "shop_first_access";

    static void Describe(engine::TypeInfo<ShopUI>& type);

    void UnlockRandomSkin();
    void OnClickRewardedButton();

private:
    using Cells = std::vector<engine::Ref<SkinSelector>>;

    void HandleCreate() override;
    void HandleEnable() override;
    void HandleDisable() override;
    void HandleQuit() override;

    void Initialization();
    void Tab_OnButtonSelected(Tab& newTab);
    void ShowTab(Tab& tab, bool instant);
    void SetUpSkinSelectors();
    void UpdateUnlockSkinButton();
    void UpdateDot();
    void BaseRewardedAd_onAfterClose(bool rewarded);

    Cells ComputeSkinWithoutComingSoon() const;
    Cells ComputeSkinLocked() const;
    /// 0 for a cell that is not in the row.
    int GetIndexInSkinSelectors(engine::Ref<SkinSelector> cell) const;
    int CurrentPrice() const;

    engine::Routine C_UnlockRandomSkin(Cells locked);
    static std::vector<int> CreateRandomIndexList(const Cells& cells, engine::Ref<SkinSelector> current);
    /// Grants the skin on which a running roulette stands: it has been paid for.
    void FinishRoulette();
    void UnlockSkin(SkinSelector& cell);
    void BlockInput(bool block);

    float m_UnlockRandomDuration = 0;                                   ///< Seconds that the roulette runs.
    float m_UnlockRandomDefaultOffset = 0;                              ///< Seconds to its first hop.
    engine::Curve m_UnlockRandomOffsetCurve = engine::Curve::Linear();  ///< Seconds that each hop adds to the next.
    engine::Ref<Tarnwell::Widgets::RewardedAdButton> m_CoinsRewardedAdButton;
    engine::Ref<SkinUnlockButton> m_SkinUnlockButton;
    std::vector<engine::Ref<engine::Label>> m_CoinsRewardedTexts;
    std::vector<engine::Ref<Tab>> m_Tabs;
    std::vector<engine::Ref<Tab>> m_TabsRemote;         ///< With the pets, for the remote switch "pet".
    engine::Ref<engine::SceneObject> m_OngletZoneShop;  ///< The bar that holds `m_Tabs`.
    engine::Ref<engine::SceneObject> m_OngletZoneShopRemote;
    Cells m_SkinSelectors;
    engine::Ref<NotifyDot> m_NotifyDot;

    engine::Ref<Tab> m_CurrentTab;
    std::vector<engine::Ref<Tab>> m_CurrentTabs;
    bool m_Lock = false;  ///< From the payment until the skin is granted.
    engine::Ref<SkinSelector> m_RouletteCell;
    engine::RoutineHandle m_SkinUnlockRoutine;
};

}  // namespace sablewing::QXJ
