/*
 * Offers the winner of a level a multiplied payout for watching a rewarded ad, then pays and moves
 * on. HandleEnable fixes the score and picks, by a remote setting, either a swinging arrow whose
 * angle sets the multiplier or a fixed multiplier. LateUpdate follows the arrow, a tap freezes its
 * value, and the ad's callback passes it to EarnCoins, which goes through once per enabling. From
 * there the way leads to the brick panel or, after a delay, to the chest room. HandleDisable
 * withdraws the subscriptions and closes the offer.
 */
#include "meta/win/BonusMultiplier.h"

#include "engine/ui/Label.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/screens/Feedback.h"
#include "meta/screens/InterfaceManager.h"
#include "meta/win/LevelBrickUnlock.h"
#include "presentation/localization/LocalizedTMPText.h"
#include "presentation/tweening/DOTweener.h"
#include "run/level/LevelManager.h"
#include "services/analytics/RemoteSettings.h"
#include "services/widgets/RewardedAdButton.h"

namespace sablewing::QXJ {

namespace Localization = Tarnwell::Localization;

namespace {

int WonLevelScore() {
    const auto level = LevelManager::Instance();
    return LevelManager::InBonusLevel(true) ? level->DiamondRecloltedCount() : level->GetTotalGemCollected();
}

}  // namespace

void BonusMultiplier::Describe(engine::TypeInfo<BonusMultiplier>& type) {
    type.Field("m_NoArrowMulitplierValue", &BonusMultiplier::m_NoArrowMulitplierValue);
    type.Field("m_GoToNextLevelDelay", &BonusMultiplier::m_GoToNextLevelDelay);
    type.Field("m_MultiplierAngleValue", &BonusMultiplier::m_MultiplierAngleValue);
    type.Field("m_AngleMultiplierLimits", &BonusMultiplier::m_AngleMultiplierLimits);
    type.Field("m_MultiplierValues", &BonusMultiplier::m_MultiplierValues);
    type.Field("m_MultiplierRewardedAdButton", &BonusMultiplier::m_MultiplierRewardedAdButton);
    type.Field("m_NoArrowMultiplierRewardedAdButton", &BonusMultiplier::m_NoArrowMultiplierRewardedAdButton);
    type.Field("m_ArrowContainer", &BonusMultiplier::m_ArrowContainer);
    type.Field("m_NoArrowContainer", &BonusMultiplier::m_NoArrowContainer);
    type.Field("m_LevelBrickUnlocked", &BonusMultiplier::m_LevelBrickUnlocked);
    type.Field("m_NextButton", &BonusMultiplier::m_NextButton);
    type.Field("m_LevelPerformance", &BonusMultiplier::m_LevelPerformance);
    type.Field("m_WinText", &BonusMultiplier::m_WinText);
    type.Field("m_GainTexts", &BonusMultiplier::m_GainTexts);
    type.Field("m_GainMultiplierTexts", &BonusMultiplier::m_GainMultiplierTexts);
    type.Field("m_NoArrowMultiplierText", &BonusMultiplier::m_NoArrowMultiplierText);
    type.Field("m_IndicatorMultiplierTexts", &BonusMultiplier::m_IndicatorMultiplierTexts);
    type.Field("m_ArrowParent", &BonusMultiplier::m_ArrowParent);
    type.Field("m_MultiplierRotationLoop", &BonusMultiplier::m_MultiplierRotationLoop);
    type.Operation("OnRewardedAdButtonClicked", &BonusMultiplier::OnRewardedAdButtonClicked);
    type.Operation("OnClickButton", &BonusMultiplier::OnClickButton);
    type.Operation("EarnCoins", &BonusMultiplier::EarnCoins);
}

void BonusMultiplier::HandleEnable() {
    m_Lock = false;
    // Decided on opening and kept, so EarnCoins later branches by what held then.
    m_LevelBrickAvailable =
        m_LevelBrickUnlocked->GetComponent<LevelBrickUnlock>()->NextLevelBrickIsAvailable() != nullptr;
    m_RemoteSettingsArrowActivated =
        Tarnwell::MobileToolkit::Analytics::RemoteSettings::GetBool(REMOTE_SETTINGS_REWARD_ARROW_NAME);
    // Has to be set, like the arrow flag above, before SetMultiplierValue and the gain texts use
    // it.
    m_FinalScore = WonLevelScore();

    m_WinText->SetActive(true);
    SetMultiplierValue();
    m_LevelPerformance->SetActive(true);
    for (const auto& text : m_GainTexts) text->SetText(CoinsText(m_FinalScore));
    m_RemoteSettingsArrowActivated ? Initialization() : NoArrowInitialization();
}

void BonusMultiplier::HandleDisable() {
    // Takes back what Initialization or NoArrowInitialization subscribed, since the next enabling
    // subscribes again.
    WithdrawOffer();
    if (m_RemoteSettingsArrowActivated) m_MultiplierRotationLoop->Stop();
    OfferContainer().SetActive(false);
    for (const auto& panel : {m_LevelPerformance, m_LevelBrickUnlocked, m_NextButton}) panel->SetActive(false);
}

void BonusMultiplier::Initialization() {
    // Stands until a tap on the ad button takes over the arrow's value.
    m_MultiplierSelected = 1;
    m_ArrowContainer->SetActive(true);
    if (m_MultiplierRewardedAdButton) {
        m_MultiplierRewardedAdButton->OnRewardedAdCompleted.Subscribe(this, &BonusMultiplier::RewardAdCompleted);
    }
    m_MultiplierRotationLoop->Play();
}

void BonusMultiplier::NoArrowInitialization() {
    m_NoArrowMultiplierText->SetText(fmt::format("X{}", m_NoArrowMulitplierValue));
    m_NoArrowContainer->SetActive(true);
    if (m_NoArrowMultiplierRewardedAdButton) {
        m_NoArrowMultiplierRewardedAdButton->OnRewardedAdCompleted.Subscribe(
            this, &BonusMultiplier::NoArrowRewardAdCompleted);
    }
}

void BonusMultiplier::WithdrawOffer() {
    // Both buttons are visited, whichever variant is showing, and either may be unset.
    for (const auto& button : {m_MultiplierRewardedAdButton, m_NoArrowMultiplierRewardedAdButton}) {
        if (button) button->OnRewardedAdCompleted.UnsubscribeAll(this);
    }
}

engine::SceneObject& BonusMultiplier::OfferContainer() const {
    // Goes by the flag that HandleEnable stored, so the container that was opened is the one that
    // gets closed.
    return m_RemoteSettingsArrowActivated ? *m_ArrowContainer : *m_NoArrowContainer;
}

void BonusMultiplier::LateUpdate() {
    // A swing to the right reads as just under 360.
    const float turn = m_ArrowParent->LocalEulerAngles().z;
    // Folds both swings onto one scale. With m_MultiplierAngleValue at 90, a turn of 350 fails 10
    // > 90 and becomes 10, while a turn of 20 passes 340 > 90 and stays 20.
    const float angle = 360 - turn > m_MultiplierAngleValue ? turn : 360 - turn;
    // Finds the first limit above the angle, so the limits must ascend. With limits 10, 30 and 60,
    // an angle of 10 falls to index 1, the second value.
    const auto limit = std::ranges::upper_bound(m_AngleMultiplierLimits, angle);
    // Past the last limit the previous multiplier stays in force.
    if (limit == m_AngleMultiplierLimits.end()) return;

    // There must be a value for each limit: at() throws std::out_of_range when the index has none.
    const int multiplier = m_MultiplierValues.at(limit - m_AngleMultiplierLimits.begin());
    // The texts are rewritten when the multiplier changes, not on every frame.
    if (std::exchange(m_InitialMultiplierValue, multiplier) != multiplier) SetMultiplierValue();
}

void BonusMultiplier::SetMultiplierValue() {
    for (const auto& text : m_IndicatorMultiplierTexts) {
        Localization::LocalizationTools::Localize(*text, std::string(LOCALIZATION_MULTIPLIER_ID),
                                                  Localization::LocalizationEngine::Case::UpperCase,
                                                  {"X", std::to_string(m_InitialMultiplierValue)});
    }
    // A score of 40 at a multiplier of 3 shows as 120, the same product that InstantiateCoin pays
    // for that multiplier.
    const int multiplier = m_RemoteSettingsArrowActivated ? m_InitialMultiplierValue : m_NoArrowMulitplierValue;
    for (const auto& text : m_GainMultiplierTexts) text->SetText(CoinsText(m_FinalScore * multiplier));
}

void BonusMultiplier::OnRewardedAdButtonClicked() {
    // Must run before the ad completes, or RewardAdCompleted would pay by the 1 set in
    // Initialization. Pausing the loop keeps the arrow on the zone that was taken.
    m_MultiplierSelected = m_InitialMultiplierValue;
    m_MultiplierRotationLoop->Pause();
    OnClickButton();
}

void BonusMultiplier::OnClickButton() {
    Feedback::Click(engine::HapticType::LightImpact);
}

void BonusMultiplier::RewardAdCompleted(bool rewarded) {
    // A reward locks the UI while the payout runs. An ad that ends without one leaves the UI
    // usable, and the arrow swings on for another try.
    InterfaceManager::Instance()->SetUIInteractable(!rewarded);
    if (rewarded) return EarnCoins(m_MultiplierSelected);
    m_MultiplierSelected = 1;
    m_MultiplierRotationLoop->Resume();
}

void BonusMultiplier::NoArrowRewardAdCompleted(bool rewarded) {
    InterfaceManager::Instance()->SetUIInteractable(!rewarded);
    if (rewarded) EarnCoins(m_NoArrowMulitplierValue);
}

void BonusMultiplier::EarnCoins(int multiplier) {
    // Content can call EarnCoins as an operation, besides the two ad callbacks, so more than one
    // claim may arrive. The first sets the lock, which holds until the next HandleEnable, and
    // later ones pay nothing.
    if (std::exchange(m_Lock, true)) return;
    WithdrawOffer();
    InstantiateCoin(multiplier);
    if (m_LevelBrickAvailable) {
        GoToNextLevelBrickUnlock();
    } else {
        StartRoutine(C_GoToNextLevel());
    }
}

void BonusMultiplier::InstantiateCoin(int multiplier) const {
    // Uses the score taken on enabling, so the payout rests on the same number as the texts.
    CurrenciesManager::Instance()->CoinManager().InstantiateCurrency(multiplier * m_FinalScore,
                                                                     CoinManager::SpawnCoinType::Huge, true);
}

void BonusMultiplier::GoToNextLevelBrickUnlock() {
    OfferContainer().SetActive(false);
    m_LevelPerformance->SetActive(false);
    m_WinText->SetActive(false);
    m_LevelBrickUnlocked->SetActive(true);
    m_NextButton->SetActive(true);
    // On the ad path the callback has locked the UI, which would leave the next button dead.
    InterfaceManager::Instance()->SetUIInteractable(true);
}

engine::Routine BonusMultiplier::C_GoToNextLevel() {
    co_await engine::RealSeconds(m_GoToNextLevelDelay);
    InterfaceManager::Instance()->OpenChestRoom();
}

void TotalGemCollect::Describe(engine::TypeInfo<TotalGemCollect>& type) {
    type.Field("m_TotalText", &TotalGemCollect::m_TotalText);
}

// Reads the score afresh on each enabling, by the rule that BonusMultiplier pays by: diamonds in a
// bonus level, gems otherwise.
void TotalGemCollect::HandleEnable() {
    m_TotalText->SetText(std::to_string(WonLevelScore()));
}

}  // namespace sablewing::QXJ
