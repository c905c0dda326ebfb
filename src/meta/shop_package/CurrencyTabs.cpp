/*
 * Sells random locked skins and pays out currency for rewarded videos. A purchase collects the
 * locked cells, checks the price, takes the payment and then either unlocks the last cell at once
 * or lets a Roulette hop between cells until its time is up. Both ways end in UnlockSkin. The base
 * class holds this flow, and the coin tab supplies only the balance, the earning and the spending.
 */
#include "meta/shop_package/CurrencyTabs.h"

#include "core/controls/ControlManager.h"
#include "core/haptics/HapticsManager.h"
#include "engine/ui/Label.h"
#include "meta/shop_package/BuyButtons.h"
#include "meta/shop_package/Roulette.h"
#include "meta/shop_package/SkinButton.h"
#include "meta/templates/BaseDataManager.h"
#include "meta/templates/WidgetManager.h"
#include "presentation/widgets/CanvasBannerMessage.h"
#include "services/analytics/TWAnalytics.h"
#include "services/widgets/RewardedAdButton.h"

namespace Tarnwell::Shop {

using Controls::ControlManager;
using Templates::Core::BaseDataManager;
using Widgets::CanvasBannerMessage;

void BaseShopCurrencyTab::Describe(engine::TypeInfo<BaseShopCurrencyTab>& type) {
    type.Base<BaseShopTab>();
    type.Field("m_SkinPrices", &BaseShopCurrencyTab::m_SkinPrices);
    type.Field("m_CurrencyRewardValue", &BaseShopCurrencyTab::m_CurrencyRewardValue);
    type.Field("m_BaseBuyButton", &BaseShopCurrencyTab::m_BaseBuyButton);
    type.Field("m_RewardedAdButton", &BaseShopCurrencyTab::m_RewardedAdButton);
    type.Field("m_RewardedAdText", &BaseShopCurrencyTab::m_RewardedAdText);
    type.Field("m_UnlockRandomDuration", &BaseShopCurrencyTab::m_UnlockRandomDuration);
    type.Field("m_UnlockRandomDefaultOffset", &BaseShopCurrencyTab::m_UnlockRandomDefaultOffset);
    type.Field("m_UnlockRandomOffsetCurve", &BaseShopCurrencyTab::m_UnlockRandomOffsetCurve);
}

void BaseShopCurrencyTab::Initialize(CanvasShop& shop) {
    // Comes first because it gathers the cells that BuySkin later searches.
    BaseShopTab::Initialize(shop);
    m_RewardedAdButton->onClick.Subscribe(this, &BaseShopCurrencyTab::RewardedAdButton_OnClick);
    m_BaseBuyButton->Initialize(*this);
    m_BaseBuyButton->Button().onClick.Subscribe(this, &BaseShopCurrencyTab::BaseBuyButton_OnClick);
    m_RewardedAdText->SetText(GetSpriteAssetPrefix() + std::to_string(m_CurrencyRewardValue));
}

void BaseShopCurrencyTab::RewardedAdButton_OnClick() {
    // A click that started no video leaves its listener behind, which would pay the next video twice.
    StopAwaitingVideo();
    m_RewardedAdButton->OnRewardedAdCompleted.Subscribe(this,
                                                        &BaseShopCurrencyTab::RewardedAdButton_OnRewardedAdCompleted);
}

void BaseShopCurrencyTab::StopAwaitingVideo() {
    m_RewardedAdButton->OnRewardedAdCompleted.UnsubscribeAll(this);
}

// The listener goes whether or not the video was completed, so one click pays at most once, and a
// video broken off pays nothing.
void BaseShopCurrencyTab::RewardedAdButton_OnRewardedAdCompleted(bool complete) {
    StopAwaitingVideo();
    if (complete) EarnCurrency();
}

bool BaseShopCurrencyTab::HasLockedSkin() const {
    return !SkinManager::Instance()->GetLockedSkins(UnlockMethod()).empty();
}

// The number already unlocked is the index: with nine skins and six still locked it is 3, which
// reads the fourth price. The table therefore needs an entry for every count from 0 to one less
// than the number of skins.
int BaseShopCurrencyTab::GetSkinPrice() const {
    const auto skins = SkinManager::Instance();
    const std::size_t unlocked = skins->GetSkins(UnlockMethod()).size() - skins->GetLockedSkins(UnlockMethod()).size();
    return GetSkinPriceByUnlockedSkinCount(static_cast<int>(unlocked));
}

// Works from the tab's own cells, whereas HasLockedSkin and the price go by the skin manager's
// lists. Either refusal returns before anything is spent.
void BaseShopCurrencyTab::BuySkin() {
    Cells locked = ComputeLockedSkin(m_SkinButtons);
    if (locked.empty()) return CanvasBannerMessage::Instance()->ShowMessage("Every skin unlocked!");
    const int price = GetSkinPrice();
    if (GetCurrencyAmount() < price) return CanvasBannerMessage::Instance()->ShowMessage("Not enough currency");

    // Paid before the hops begin, so the outcome of the draw cannot affect the price.
    SpendCurrency(price);
    Haptics::Play(engine::HapticType::LightImpact);
    // A lone cell must skip the roulette: with no other cell to hop to, the list of places would
    // be empty and the draw from it would throw.
    if (locked.size() == 1) {
        UnlockSkin(*locked.front());
    } else {
        StartRoutine(CO_UnlockRandomSkin(std::move(locked)));
    }
}

// Takes the cells by value, because the routine outlives the call that started it and its places
// are indices into this very list.
engine::Routine BaseShopCurrencyTab::CO_UnlockRandomSkin(Cells cells) {
    ControlManager::Instance().AddLock(CONTROL_LOCK_ID);
    // Stands in until the first hop, and is the one unlocked if the duration ends before any hop
    // is due.
    engine::Ref<SkinButton> current = cells.front();
    // The lambda reads `current` when a list runs out, not now. With cells 0, 1 and 2 and the
    // start on 0, the first list holds 1 and 2; if it ends on 2, the next holds 0 and 1. So no
    // cell is hopped to twice in a row.
    Roulette roulette(m_UnlockRandomDuration, m_UnlockRandomDefaultOffset, m_UnlockRandomOffsetCurve,
                      [&] { return CreateRandomIndexList(cells, current); });
    while (!roulette.IsOver()) {
        if (const auto place = roulette.Step(engine::Time::Delta())) {
            current = cells.at(*place);
            // Each hop selects the cell and previews its skin just as a click would, without
            // unlocking it.
            SkinButtonClicked(*current);
        }
        co_await engine::NextFrame();
    }
    // The last cell hopped to wins, so what the player sees at the end is what is unlocked.
    UnlockSkin(*current);
    ControlManager::Instance().ReleaseLock(CONTROL_LOCK_ID);
}

// Checks the skin's own unlock method as well as the cell's state, so a cell showing another
// method's skin is left out of the draw.
BaseShopTab::Cells BaseShopCurrencyTab::ComputeLockedSkin(const Cells& cells) const {
    Cells locked;
    for (const auto& cell : cells) {
        if (cell->GetSkin().UnlockMethod() == UnlockMethod() && !cell->IsUnlocked()) locked.push_back(cell);
    }
    return locked;
}

std::vector<int> BaseShopCurrencyTab::CreateRandomIndexList(const Cells& cells, engine::Ref<SkinButton> current) const {
    return Roulette::OtherPlaces(cells, current);
}

// The shared end of both ways to buy. The cell is marked as picked before it is selected, so that
// the selection and the preview come after the unlock.
void BaseShopCurrencyTab::UnlockSkin(SkinButton& cell) {
    Haptics::Play(engine::HapticType::LightImpact);
    cell.RandomUnlockPicked();
    SkinButtonClicked(cell);
    Templates::Core::WidgetManager::Instance()->Flash();
    MobileToolkit::Analytics::TWAnalytics::LogEvent(fmt::format("Skin_unlocked_id_{}", cell.SkinId()));
}

int SoftShopCurrencyTab::GetCurrencyAmount() const {
    return BaseDataManager::Instance()->Coins();
}

void SoftShopCurrencyTab::EarnCurrency() {
    BaseDataManager::Instance()->WinCoins(m_CurrencyRewardValue, m_RewardedAdButton->Object().Position());
}

void SoftShopCurrencyTab::SpendCurrency(int price) {
    BaseDataManager::Instance()->SpendCoins(price);
}

}  // namespace Tarnwell::Shop
