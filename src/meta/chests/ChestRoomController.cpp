/*
 * Runs one visit to the chest room. Each opened chest raises a static event, whose handler spends
 * a key icon before it draws the reward, because the draw reads the count that spending has just
 * raised. When a batch of icons runs out, buttons take their place and a rewarded video refills
 * them at the next chance; after the ninth chest the room closes itself. Counters and flags start
 * afresh on enabling, and the index of the offered skin is handed to `Data` on disabling.
 */
#include "meta/chests/ChestRoomController.h"

#include <algorithm>

#include "core/random/Random.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/chests/ChestButton.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/screens/Feedback.h"
#include "meta/screens/InterfaceManager.h"
#include "presentation/localization/LocalizedTMPText.h"
#include "run/character/CharacterModel.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/skins/InGameCharacterSkin.h"
#include "services/sdk/GameAnalytics.h"
#include "services/widgets/RewardedAdButton.h"

namespace sablewing::QXJ {

namespace Localization = Tarnwell::Localization;

namespace {

/// The last chest of the first batch: a new player wins a skin without watching a video.
constexpr int FIRST_ROOM_BEST_CHEST = 3;

int ComputeRingSkinUnlocked() {
    return static_cast<int>(std::ranges::count(Data::Current().RingSkinsUnlocked, true));
}

}  // namespace

void ChestRoomController::Describe(engine::TypeInfo<ChestRoomController>& type) {
    type.Field("m_Keys", &ChestRoomController::m_Keys);
    type.Field("m_KeysContainer", &ChestRoomController::m_KeysContainer);
    type.Field("m_ButtonsContainer", &ChestRoomController::m_ButtonsContainer);
    type.Field("m_BestRewardImage", &ChestRoomController::m_BestRewardImage);
    type.Field("m_BestCurrencyRewardImage", &ChestRoomController::m_BestCurrencyRewardImage);
    type.Field("m_BestCurrencyRewardText", &ChestRoomController::m_BestCurrencyRewardText);
    type.Field("m_KeyRewardText", &ChestRoomController::m_KeyRewardText);
    type.Field("m_KeyRewardedButton", &ChestRoomController::m_KeyRewardedButton);
    type.Field("m_ChanceToGetBestReward", &ChestRoomController::m_ChanceToGetBestReward);
    type.Field("m_CurrencyRewardsWeights", &ChestRoomController::m_CurrencyRewardsWeights);
    type.Field("m_SpawnCoinType", &ChestRoomController::m_SpawnCoinType);
    type.Field("m_WaitGoToHomeDelay", &ChestRoomController::m_WaitGoToHomeDelay);
    type.Field("m_CurrencyRewards", &ChestRoomController::m_CurrencyRewards);
    type.Field("m_BestCurrencyReward", &ChestRoomController::m_BestCurrencyReward);
    type.Operation("OnClickButton", &ChestRoomController::OnClickButton);
}

// The label follows the number of icons: with three of them it is filled in with "X" and "3".
void ChestRoomController::HandleCreate() {
    Localization::LocalizationTools::Localize(*m_KeyRewardText, std::string(LOCALIZATION_MULTIPLIER_ID),
                                              Localization::LocalizationEngine::Case::UpperCase,
                                              {"X", std::to_string(m_Keys.size())});
}

void ChestRoomController::HandleEnable() {
    // False lights the icons without adding keys to the player's count.
    RecoverKeys(false);
    m_ChestUnlockedCount = 0;
    m_CurrentKeyBatch = 0;
    m_HasOpenedBestReward = false;
    // Read once per visit, so that winning a second skin here does not change the rule for the
    // chests that follow.
    m_IsFirstChestRoom = ComputeRingSkinUnlocked() == 1;

    m_BestRewardIndex = Data::Current().GetLockedRingSkinID();
    ShowBestCurrencyReward(m_BestRewardIndex < 0);
    if (m_BestRewardIndex < 0) {
        m_BestCurrencyRewardText->SetText(std::to_string(m_BestCurrencyReward));
    } else {
        m_BestRewardImage->SetSprite(Library::Instance()->GetRingSkin(m_BestRewardIndex).m_ShopSprite);
    }

    // The event is static and outlives the room. Without the matching removal in HandleDisable, a
    // second visit would handle each chest twice.
    ChestButton::OnChestOpened.Subscribe(this, &ChestRoomController::ChestButton_OnChestOpened);
    if (m_KeyRewardedButton)
        m_KeyRewardedButton->OnRewardedAdCompleted.Subscribe(this, &ChestRoomController::OnRewardClose);
}

void ChestRoomController::HandleDisable() {
    if (const auto screens = InterfaceManager::Instance()) screens->SetUIInteractable(true);
    // The next room offers the skin after this one.
    if (GameManager::Instance()) Data::Current().SetChestRoomRingSkinIndex(m_BestRewardIndex);
    // A pending close must not shut the room on a later visit.
    StopRoutine(m_CurrentRoutine);
    ChestButton::OnChestOpened.UnsubscribeAll(this);
    if (m_KeyRewardedButton) m_KeyRewardedButton->OnRewardedAdCompleted.UnsubscribeAll(this);
}

void ChestRoomController::OnClickButton() {
    Feedback::Click();
}

void ChestRoomController::ChestButton_OnChestOpened(ChestButton& chest) {
    UseKey();
    ActiveReward(chest);
    Feedback::Play(AudioEvents::ChestRoom_OpenChest);
}

// Puts out the first lit icon. Only the last icon of the list leads on to CheckGoToHome, so with
// three icons that happens after chests 3, 6 and 9.
void ChestRoomController::UseKey() {
    const auto key = std::ranges::find_if(m_Keys, [](const auto& icon) { return icon->ActiveSelf(); });
    if (key == m_Keys.end()) return;
    (*key)->SetActive(false);
    ++m_ChestUnlockedCount;
    if (*key == m_Keys.back()) CheckGoToHome();
}

// After the last chest neither container is switched, so no refill is offered while the delay
// runs.
void ChestRoomController::CheckGoToHome() {
    if (m_ChestUnlockedCount < LIMIT_CHEST_UNLCOKED_COUNT) return ChangeState(true);
    StopRoutine(m_CurrentRoutine);
    m_CurrentRoutine = StartRoutine(_CheckGoToHome());
}

engine::Routine ChestRoomController::_CheckGoToHome() {
    co_await engine::RealSeconds(m_WaitGoToHomeDelay);
    InterfaceManager::Instance()->CloseChestRoom();
}

// Input comes back whether or not the video earned its reward. The refill needs the buttons to be
// showing, the sign that the batch is spent; otherwise keys would be added for icons that are
// still lit.
void ChestRoomController::OnRewardClose(bool rewarded) {
    InterfaceManager::Instance()->SetUIInteractable(true);
    if (!rewarded || !m_ButtonsContainer->ActiveSelf()) return;
    RecoverKeys(true);
    // Stays on the last chance when the list runs out: with three entries the batch goes 0, 1, 2,
    // 2, which keeps the index valid for `at`.
    m_CurrentKeyBatch = std::min(m_CurrentKeyBatch + 1, static_cast<int>(m_ChanceToGetBestReward.size()) - 1);
}

void ChestRoomController::RecoverKeys(bool withReward) {
    for (const auto& key : m_Keys) {
        key->SetActive(true);
        if (withReward) GameManager::Instance()->AddKey(1);
    }
    ChangeState(false);
}

// Shows exactly one of the two containers. OnRewardClose reads this state back, so both must
// change together.
void ChestRoomController::ChangeState(bool noKeys) {
    m_ButtonsContainer->SetActive(noKeys);
    m_KeysContainer->SetActive(!noKeys);
}

// An ordinary chest draws an amount by the weight at the same position: weights of 1, 1, 1 give
// 125, 250 and 500 a third each.
void ChestRoomController::ActiveReward(ChestButton& chest) {
    if (!DrawsBestReward()) {
        return ActiveCurrency(chest, Tarnwell::Math::Random::GetRandomElementFromWeightedList(
                                         m_CurrencyRewards, m_CurrencyRewardsWeights));
    }
    m_HasOpenedBestReward = true;
    m_BestRewardIndex < 0 ? ActiveCurrency(chest, m_BestCurrencyReward) : ActiveBestReward(chest);
    ActiveSkinCurrencyBestReward();
}

void ChestRoomController::ActiveSkinCurrencyBestReward() {
    Feedback::Play(AudioEvents::ChestRoom_BestReward);
}

// The count already includes this chest. In the first room only chest 3 wins. Elsewhere the chance
// of the batch applies, by default 2.5% for each of chests 1 to 3, and if eight chests have
// missed, the ninth wins whatever the random value.
bool ChestRoomController::DrawsBestReward() const {
    if (m_HasOpenedBestReward) return false;
    if (m_IsFirstChestRoom) return m_ChestUnlockedCount == FIRST_ROOM_BEST_CHEST;
    return engine::Random().Value() < m_ChanceToGetBestReward.at(m_CurrentKeyBatch) ||
           m_ChestUnlockedCount == LIMIT_CHEST_UNLCOKED_COUNT;
}

// Marks the skin as owned, selects it and puts it on the character at once. The index must not be
// negative, which ActiveReward checks before it calls this.
void ChestRoomController::ActiveBestReward(ChestButton& chest) const {
    const auto library = Library::Instance();
    chest.Unlock(m_BestRewardImage->GetSprite());
    Data::Current().RingSkinsUnlocked.at(m_BestRewardIndex) = true;
    Data::Current().CurrentSkinRingID = m_BestRewardIndex;
    CharacterModel::Instance()->InGameCharacterSkin().InitializeRingSkin(library->GetRingSkin(m_BestRewardIndex));

    // In this report, ring skins are numbered after the body skins.
    const auto skinNumber = std::ssize(library->m_CharacterSkins) + m_BestRewardIndex;
    // With 12 body skins, ring skin 3 is reported as "skin:0015".
    engine::Service<Tarnwell::sdk::GameAnalytics>().NewDesignEvent(fmt::format("skin:{:04}", skinNumber));
}

void ChestRoomController::ActiveCurrency(ChestButton& chest, int currencyValue) const {
    const CoinManager::SpawnCoinType size = GetSpawnCoinType(currencyValue);
    // An amount of the size `Huge` is shown as a best reward.
    chest.Unlock(currencyValue, size == CoinManager::SpawnCoinType::Huge);
    CurrenciesManager::Instance()->CoinManager().InstantiateCurrency(currencyValue, size, false,
                                                                     chest.Object().Position());
}

// Sizes go by position: 250 is second in the default list and takes the second entry of
// m_SpawnCoinType. An amount outside the list, such as a best reward of 2000, counts as `Huge`.
// The list must not be longer than m_SpawnCoinType, or `at` throws.
CoinManager::SpawnCoinType ChestRoomController::GetSpawnCoinType(int currency) const {
    const auto reward = std::ranges::find(m_CurrencyRewards, currency);
    if (reward == m_CurrencyRewards.end()) return CoinManager::SpawnCoinType::Huge;
    return m_SpawnCoinType.at(reward - m_CurrencyRewards.begin());
}

void ChestRoomController::ShowBestCurrencyReward(bool show) {
    m_BestCurrencyRewardImage->Object().SetActive(show);
    m_BestCurrencyRewardText->Object().SetActive(show);
    m_BestRewardImage->Object().SetActive(!show);
}

}  // namespace sablewing::QXJ
