#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace Tarnwell::Widgets {
class RewardedAdButton;
}

namespace sablewing::QXJ {

/// Turns the level's score into coins, which a video multiplies: by the zone under a swinging arrow, or, where the
/// remote switch is off, by a fixed number. Each showing of the win screen is a fresh offer, and pays once.
class BonusMultiplier final : public engine::Component {
public:
    static constexpr std::string_view LOCALIZATION_MULTIPLIER_ID = "Generic/Get";
    static constexpr std::string_view REMOTE_SETTINGS_REWARD_ARROW_NAME = "rewardarrow";

    static void Describe(engine::TypeInfo<BonusMultiplier>& type);

    /// Stops the arrow on the multiplier that the video will pay.
    void OnRewardedAdButtonClicked();
    void OnClickButton();
    /// Pays, and goes on: to the next level's new brick if it has one, else to the chest room.
    void EarnCoins(int multiplier);

private:
    using Labels = std::vector<engine::Ref<engine::Label>>;

    void HandleEnable() override;
    void HandleDisable() override;
    void LateUpdate() override;

    void Initialization();
    void NoArrowInitialization();
    void SetMultiplierValue();
    void RewardAdCompleted(bool rewarded);
    void NoArrowRewardAdCompleted(bool rewarded);
    void WithdrawOffer();
    void InstantiateCoin(int multiplier) const;
    void GoToNextLevelBrickUnlock();
    engine::Routine C_GoToNextLevel();
    engine::SceneObject& OfferContainer() const;

    int m_NoArrowMulitplierValue = 0;
    float m_GoToNextLevelDelay = 0;              ///< Real seconds after the payout.
    float m_MultiplierAngleValue = 0;            ///< Degrees; at least the arrow's swing to one side.
    std::vector<float> m_AngleMultiplierLimits;  ///< Degrees from upright at which each zone ends, ascending.
    std::vector<int> m_MultiplierValues;         ///< One for each zone.
    engine::Ref<Tarnwell::Widgets::RewardedAdButton> m_MultiplierRewardedAdButton;
    engine::Ref<Tarnwell::Widgets::RewardedAdButton> m_NoArrowMultiplierRewardedAdButton;
    engine::Ref<engine::SceneObject> m_ArrowContainer;
    engine::Ref<engine::SceneObject> m_NoArrowContainer;
    engine::Ref<engine::SceneObject> m_LevelBrickUnlocked;  ///< Carries a `LevelBrickUnlock`.
    engine::Ref<engine::SceneObject> m_NextButton;
    engine::Ref<engine::SceneObject> m_LevelPerformance;  ///< The panel with the score and the offer.
    engine::Ref<engine::SceneObject> m_WinText;
    Labels m_GainTexts;
    Labels m_GainMultiplierTexts;
    engine::Ref<engine::Label> m_NoArrowMultiplierText;
    Labels m_IndicatorMultiplierTexts;
    engine::Ref<engine::SceneObject> m_ArrowParent;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_MultiplierRotationLoop;

    bool m_Lock = false;  ///< Paid.
    bool m_LevelBrickAvailable = false;
    bool m_RemoteSettingsArrowActivated = false;
    int m_InitialMultiplierValue = 2;  ///< Under the arrow now.
    int m_MultiplierSelected = 1;      ///< Under the arrow when the video was asked for.
    int m_FinalScore = 0;
};

/// Shows the score of the level just won.
class TotalGemCollect final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<TotalGemCollect>& type);

private:
    void HandleEnable() override;

    engine::Ref<engine::Label> m_TotalText;
};

}  // namespace sablewing::QXJ
