/*
 * Runs the skin shop from the save data, the tabs and one row of cells that the tabs share.
 * Enabling it picks the set of tabs, subscribes to events and shows the first tab; ShowTab then
 * refills the cells, the button, the dot and the preview. A purchase takes the coins first, lets a
 * roulette hop over the locked cells and grants the one it stops on. Input stays blocked from
 * payment to grant, and whatever interrupts the roulette goes through FinishRoulette, so that the
 * paid skin is still given.
 */
#include "meta/shop/ShopUI.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/preview/ShopCharacterSkin.h"
#include "meta/preview/ShopPetSkin.h"
#include "meta/preview/SkinRecorderManager.h"
#include "meta/screens/Feedback.h"
#include "meta/screens/InterfaceManager.h"
#include "meta/shop/NotifyDot.h"
#include "meta/shop/SkinSelector.h"
#include "meta/shop/SkinUnlockButton.h"
#include "meta/shop/Tab.h"
#include "meta/shop_package/Roulette.h"
#include "run/flow/Coins.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/flow/RemoteManager.h"
#include "services/sdk/GameAnalytics.h"
#include "services/widgets/RewardedAdButton.h"

namespace sablewing::QXJ {

using engine::Ref;
using Tarnwell::sdk::GameAnalytics;
using Tarnwell::Shop::Roulette;

namespace {

/// Takes whatever was being tried on off the preview.
void PreviewEquipped(SkinType type) {
    const auto stage = SkinRecorderManager::Instance();
    const auto library = Library::Instance();
    if (type == SkinType::Character) {
        stage->ShopCharacterSkin().InitializeCharacterSkin(library->GetLoadedCharacterSkin());
    } else if (type == SkinType::Ring) {
        stage->ShopCharacterSkin().InitializeRingSkin(library->GetLoadedRingSkin());
    } else if (EquippedSkin(type) == Data::NO_PET) {
        // A pet is the one kind that is handled as possibly absent, and the library is not asked
        // for it then.
        stage->ShopPetSkin().Hide();
    } else {
        stage->ShopPetSkin().Initialize(library->GetLoadedPetSkin());
    }
}

}  // namespace

void ShopUI::Describe(engine::TypeInfo<ShopUI>& type) {
    type.Field("m_UnlockRandomDuration", &ShopUI::m_UnlockRandomDuration);
    type.Field("m_UnlockRandomDefaultOffset", &ShopUI::m_UnlockRandomDefaultOffset);
    type.Field("m_UnlockRandomOffsetCurve", &ShopUI::m_UnlockRandomOffsetCurve);
    type.Field("m_CoinsRewardedAdButton", &ShopUI::m_CoinsRewardedAdButton);
    type.Field("m_SkinUnlockButton", &ShopUI::m_SkinUnlockButton);
    type.Field("m_CoinsRewardedTexts", &ShopUI::m_CoinsRewardedTexts);
    type.Field("m_Tabs", &ShopUI::m_Tabs);
    type.Field("m_TabsRemote", &ShopUI::m_TabsRemote);
    type.Field("m_OngletZoneShop", &ShopUI::m_OngletZoneShop);
    type.Field("m_OngletZoneShopRemote", &ShopUI::m_OngletZoneShopRemote);
    type.Field("m_SkinSelectors", &ShopUI::m_SkinSelectors);
    type.Field("m_NotifyDot", &ShopUI::m_NotifyDot);
    type.Operation("UnlockRandomSkin", &ShopUI::UnlockRandomSkin);
    type.Operation("OnClickRewardedButton", &ShopUI::OnClickRewardedButton);
}

void ShopUI::HandleCreate() {
    // The three events share one handler, because Initialization rebuilds the tabs, the cells and
    // the preview for all kinds at once.
    for (auto* cheat :
         {&GameManager::OnBodySkinUpdated, &GameManager::OnNeckSkinUpdated, &GameManager::OnPetSkinUpdated}) {
        cheat->Subscribe(this, &ShopUI::Initialization);
    }
}

void ShopUI::HandleEnable() {
    const bool hasPets = RemoteManager::CanPet();
    // A copy that stays as it is until the next enabling, so HandleDisable unsubscribes from the
    // same tabs even if the remote switch has changed meanwhile.
    m_CurrentTabs = hasPets ? m_TabsRemote : m_Tabs;
    m_OngletZoneShop->SetActive(!hasPets);
    m_OngletZoneShopRemote->SetActive(hasPets);

    for (const auto& tab : m_CurrentTabs) tab->OnButtonSelected.Subscribe(this, &ShopUI::Tab_OnButtonSelected);
    m_CoinsRewardedAdButton->OnRewardedAdCompleted.Subscribe(this, &ShopUI::BaseRewardedAd_onAfterClose);
    CurrenciesManager::Instance()->CoinManager().OnAllSpritesReachedDestination.Subscribe(
        this, &ShopUI::UpdateUnlockSkinButton);
    Coins::onChanged.Subscribe(this, &ShopUI::UpdateDot);
    Initialization();

    // The exchange clears the flag in the save data while testing it, so later openings on the
    // same record do not send the event again.
    if (Data& data = Data::Current(); std::exchange(data.IsShopFirstAccess, false)) {
        engine::Service<GameAnalytics>().NewProgressionEvent(
            Tarnwell::sdk::ProgressionStatus::Complete, {std::string(ANALYTICS_SHOP_FIRST_ACCESS_NAME)}, data.level);
    }
}

void ShopUI::HandleDisable() {
    // Done before anything is taken down: it grants a skin that is already paid for and also gives
    // back the input that the purchase blocked.
    FinishRoulette();
    for (const auto& tab : m_CurrentTabs) tab->OnButtonSelected.UnsubscribeAll(this);
    m_CoinsRewardedAdButton->OnRewardedAdCompleted.UnsubscribeAll(this);
    // The manager may be gone already when the shop is disabled.
    if (const auto currencies = CurrenciesManager::Instance()) {
        currencies->CoinManager().OnAllSpritesReachedDestination.UnsubscribeAll(this);
    }
    Coins::onChanged.UnsubscribeAll(this);
}

/// The record may have been stored before this hook, with the coins gone and no skin for them.
void ShopUI::HandleQuit() {
    // The lock is set only between payment and grant, so without it nothing is owed.
    if (!m_Lock) return;
    FinishRoulette();
    GameManager::Instance()->PrepareSaveAndStore();
}

void ShopUI::Initialization() {
    // Has to come before ShowTab moves m_CurrentTab to the first tab, since UnlockSkin marks the
    // skin in the current one. A pet granted afterwards would be recorded under the wrong kind.
    FinishRoulette();
    for (const SkinType type : {SkinType::Character, SkinType::Ring, SkinType::Pet}) PreviewEquipped(type);
    for (const auto& text : m_CoinsRewardedTexts) {
        text->SetText(fmt::format("{}+{}", Library::SHOP_COINS_PREFIX, Library::Instance()->m_ShopCoinsRewarded));
    }
    for (const auto& tab : m_CurrentTabs) tab->Initialization();
    // There must be at least one tab, as at() throws on an empty list.
    ShowTab(*m_CurrentTabs.at(0), true);
}

void ShopUI::Tab_OnButtonSelected(Tab& newTab) {
    // Must run while m_CurrentTab is still the old tab: a silhouette tried on there would
    // otherwise stay on the preview.
    PreviewEquipped(m_CurrentTab->SkinType());
    for (const auto& tab : m_CurrentTabs) tab->ActiveVisual(false);
    ShowTab(newTab, false);
}

void ShopUI::ShowTab(Tab& tab, bool instant) {
    // The order counts from here: the calls below read m_CurrentTab, and the button works out its
    // price and its locked state from cells that SetUpSkinSelectors has just filled.
    m_CurrentTab = tab;
    tab.ActiveVisual(true);
    SetUpSkinSelectors();
    UpdateUnlockSkinButton();
    UpdateDot();
    SkinRecorderManager::Instance()->StartTransition(tab.SkinType(), instant);
}

void ShopUI::SetUpSkinSelectors() {
    const Tab& tab = *m_CurrentTab;
    // A negative index, for nothing equipped, falls back to the first cell: -1 becomes 0.
    const int selected = std::max(EquippedSkin(tab.SkinType()), 0);
    for (int i = 0; i < std::ssize(m_SkinSelectors); ++i) {
        // The tab needs an asset and an unlock flag for each cell of the row, since at() throws
        // when either list is shorter.
        m_SkinSelectors[i]->Initialization(tab.SkinType(), i, tab._SkinAssets().at(i), tab._SkinsData().at(i),
                                           i == selected);
    }
}

void ShopUI::UpdateUnlockSkinButton() {
    m_SkinUnlockButton->ChangeButtonAspect(!ComputeSkinLocked().empty());
    m_SkinUnlockButton->ChangePriceAspect(CurrentPrice());
}

void ShopUI::UpdateDot() {
    // The coins can change before a first tab has been shown, as the subscription is made ahead of
    // Initialization.
    if (m_CurrentTab) m_NotifyDot->CheckEnableWithSkinType(m_CurrentTab->SkinType());
}

void ShopUI::OnClickRewardedButton() {
    // Only the click; the coins come through BaseRewardedAd_onAfterClose.
    Feedback::Click();
}

void ShopUI::BaseRewardedAd_onAfterClose(bool rewarded) {
    // Pays only for a completed video, and only while the game is still in the shop's state.
    if (!rewarded || GameManager::Instance()->GetState() != State::SKIN) return;
    CurrenciesManager::Instance()->CoinManager().InstantiateCurrency(Library::Instance()->m_ShopCoinsRewarded,
                                                                     CoinManager::SpawnCoinType::Huge, true);
}

ShopUI::Cells ShopUI::ComputeSkinWithoutComingSoon() const {
    Cells cells = m_SkinSelectors;
    std::erase_if(cells, [](const auto& cell) { return cell->IsComingSoon(); });
    return cells;
}

ShopUI::Cells ShopUI::ComputeSkinLocked() const {
    Cells cells = ComputeSkinWithoutComingSoon();
    std::erase_if(cells, [](const auto& cell) { return cell->IsUnlocked(); });
    return cells;
}

int ShopUI::GetIndexInSkinSelectors(Ref<SkinSelector> cell) const {
    const auto found = std::ranges::find(m_SkinSelectors, cell);
    return found == m_SkinSelectors.end() ? 0 : static_cast<int>(found - m_SkinSelectors.begin());
}

int ShopUI::CurrentPrice() const {
    // Owned cells are those on offer less the locked ones: of 9 cells with 1 coming soon and 5
    // still locked, 8 - 5 = 3 are owned.
    const auto owned = static_cast<int>(ComputeSkinWithoutComingSoon().size() - ComputeSkinLocked().size());
    return Library::Instance()->GetSkinPrice(m_CurrentTab->SkinType(), owned);
}

void ShopUI::UnlockRandomSkin() {
    Feedback::PlayClick();
    const int price = CurrentPrice();
    const Cells locked = ComputeSkinLocked();
    // The lock also turns away a second purchase while a roulette is running.
    if (!Coins::Enough(price) || locked.empty() || m_Lock) return;

    // Locked before the coins go, so that HandleQuit can tell that a payment still awaits its
    // skin.
    BlockInput(true);
    Coins::SetCoins(Data::Current().coins - price);
    Feedback::Vibrate(engine::HapticType::MediumImpact);
    UpdateUnlockSkinButton();

    // Set before the first hop, so that a roulette stopped at once still has a skin to grant. With
    // a single locked cell there is nothing to draw, and it is granted directly.
    m_RouletteCell = locked.front();
    if (locked.size() == 1) return FinishRoulette();
    m_SkinUnlockRoutine = StartRoutine(C_UnlockRandomSkin(locked));
}

// Takes the list by value, because the routine outlives the call that started it and reads the
// list over many frames.
engine::Routine ShopUI::C_UnlockRandomSkin(Cells locked) {
    Roulette roulette(m_UnlockRandomDuration, m_UnlockRandomDefaultOffset, m_UnlockRandomOffsetCurve,
                      [&] { return CreateRandomIndexList(locked, m_RouletteCell); });
    while (!roulette.IsOver()) {
        // A place counts within the locked list, not within the row: if cells 2, 5 and 7 are
        // locked, place 1 is cell 5. Frames without a hop give no place.
        if (const auto place = roulette.Step(engine::Time::Delta())) {
            m_RouletteCell = locked.at(*place);
            m_RouletteCell->FakeSelected();
        }
        co_await engine::NextFrame();
    }
    FinishRoulette();
}

std::vector<int> ShopUI::CreateRandomIndexList(const Cells& cells, Ref<SkinSelector> current) {
    return Roulette::OtherPlaces(cells, current);
}

void ShopUI::FinishRoulette() {
    StopRoutine(m_SkinUnlockRoutine);
    // The cell is cleared as it is taken, so a skin is granted once and a call with no roulette
    // pending grants nothing. That is why the enabling, disabling and quitting paths can all call
    // this.
    if (const auto cell = std::exchange(m_RouletteCell, nullptr)) UnlockSkin(*cell);
}

void ShopUI::UnlockSkin(SkinSelector& cell) {
    cell.RandomUnlockPicked();
    m_CurrentTab->UpdateSkinData(GetIndexInSkinSelectors(cell));
    UpdateUnlockSkinButton();
    // Must follow the unlocking, because for a cell that is still locked RealSelected shows the
    // silhouette and equips nothing.
    cell.RealSelected();
    UpdateDot();

    Feedback::Play(AudioEvents::ChestRoom_BestReward, Feedback::BUTTON_PITCH);
    const std::string_view kind = m_CurrentTab->SkinType() == SkinType::Pet ? "petSkin:" : "skin:";
    // The index is padded to four digits: skin 7 is sent as "skin:0007" and pet 12 as
    // "petSkin:0012".
    engine::Service<GameAnalytics>().NewDesignEvent(fmt::format("{}{:04}", kind, cell.SkinIndex()));
    BlockInput(false);
    // The coins and the skin that they bought are kept together, once the roulette has picked it.
    if (const auto game = GameManager::Instance()) game->RequestSave();
}

void ShopUI::BlockInput(bool block) {
    // The flag and the interface change together, so each block needs its release; UnlockSkin
    // gives it.
    m_Lock = block;
    InterfaceManager::Instance()->SetUIInteractable(!block);
}

}  // namespace sablewing::QXJ
