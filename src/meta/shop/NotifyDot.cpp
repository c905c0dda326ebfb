/*
 * Shows or hides a dot by comparing the player's coins with the price of the next skin. It checks
 * once at creation and again on entering the menu, for characters and pets, or the skin shop, for
 * characters alone. ShopUI then calls it for the tab that is open.
 */
#include "meta/shop/NotifyDot.h"

#include <algorithm>

#include "meta/shop/Tab.h"
#include "run/flow/Coins.h"
#include "run/flow/Library.h"
#include "run/flow/StateManager.h"

namespace sablewing::QXJ {

void NotifyDot::Describe(engine::TypeInfo<NotifyDot>& type) {
    type.Field("m_Image", &NotifyDot::m_Image);
}

void NotifyDot::HandleCreate() {
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &NotifyDot::StateManager_UpdateStateChange);
    CheckEnable();
}

void NotifyDot::StateManager_UpdateStateChange(State state) {
    if (state == State::MENU) CheckEnable();
    if (state == State::SKIN) CheckEnableWithSkinType(SkinType::Character);
}

void NotifyDot::CheckEnable() {
    m_Image->SetActive(CanShow());
}

void NotifyDot::CheckEnableWithSkinType(SkinType type) {
    m_Image->SetActive(CheckCanUnlockSkin(type));
}

bool NotifyDot::CanShow() {
    return CheckCanUnlockSkin(SkinType::Character) || CheckCanUnlockSkin(SkinType::Pet);
}

bool NotifyDot::CheckCanUnlockSkin(SkinType type) {
    // The price depends on how many skins of the kind are owned, not on which: with three unlocked
    // it is the price for a count of 3.
    const auto owned = static_cast<int>(std::ranges::count(UnlockedSkins(type), true));
    const int price = Library::Instance()->GetSkinPrice(type, owned);
    // A price of 0 keeps the dot off, however many coins there are.
    return price != 0 && Coins::Enough(price);
}

}  // namespace sablewing::QXJ
