#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "meta/currency/CoinManager.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Tarnwell::Widgets {
class RewardedAdButton;
}

namespace sablewing::QXJ {

class ChestButton;

/// Nine chests, opened three keys at a time; a video buys the next three. One chest holds the best reward: the next
/// locked ring skin, or a heap of coins when there is none.
class ChestRoomController final : public engine::Component {
public:
    static constexpr std::string_view LOCALIZATION_MULTIPLIER_ID = "Generic/Get";
    static constexpr int LIMIT_CHEST_UNLCOKED_COUNT = 9;
    static constexpr std::size_t CURRENCY_TIER_MAX = 3;

    static void Describe(engine::TypeInfo<ChestRoomController>& type);

    void OnClickButton();

private:
    void HandleCreate() override;
    void HandleEnable() override;
    void HandleDisable() override;

    void ChestButton_OnChestOpened(ChestButton& chest);
    void UseKey();
    void CheckGoToHome();
    engine::Routine _CheckGoToHome();
    void OnRewardClose(bool rewarded);
    void RecoverKeys(bool withReward);
    void ChangeState(bool noKeys);

    void ActiveReward(ChestButton& chest);
    bool DrawsBestReward() const;
    /// The fanfare of a best reward of either kind.
    static void ActiveSkinCurrencyBestReward();
    void ActiveBestReward(ChestButton& chest) const;
    void ActiveCurrency(ChestButton& chest, int currencyValue) const;
    CoinManager::SpawnCoinType GetSpawnCoinType(int currency) const;
    void ShowBestCurrencyReward(bool show);

    std::vector<engine::Ref<engine::SceneObject>> m_Keys;  ///< The icons of one batch, spent in order.
    engine::Ref<engine::SceneObject> m_KeysContainer;
    engine::Ref<engine::SceneObject> m_ButtonsContainer;  ///< Takes the keys' place when they are spent.
    engine::Ref<engine::Image> m_BestRewardImage;
    engine::Ref<engine::Image> m_BestCurrencyRewardImage;
    engine::Ref<engine::Label> m_BestCurrencyRewardText;
    engine::Ref<engine::Label> m_KeyRewardText;
    engine::Ref<Tarnwell::Widgets::RewardedAdButton> m_KeyRewardedButton;
    std::vector<float> m_ChanceToGetBestReward{0.025f, 0.075f, 0.65f};  ///< For one chest, by batch of keys.
    std::vector<float> m_CurrencyRewardsWeights{1, 1, 1};
    std::array<CoinManager::SpawnCoinType, CURRENCY_TIER_MAX> m_SpawnCoinType{};  ///< By reward.
    float m_WaitGoToHomeDelay = 0;  ///< Real seconds after the last chest.
    std::vector<int> m_CurrencyRewards{125, 250, 500};
    int m_BestCurrencyReward = 0;

    int m_ChestUnlockedCount = 0;
    int m_BestRewardIndex = -1;  ///< The ring skin on offer; -1 for coins.
    int m_CurrentKeyBatch = 0;
    bool m_HasOpenedBestReward = false;
    bool m_IsFirstChestRoom = true;
    engine::RoutineHandle m_CurrentRoutine;
};

}  // namespace sablewing::QXJ
