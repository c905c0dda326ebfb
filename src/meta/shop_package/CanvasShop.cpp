/*
 * Runs the shop's screen, and the dot outside it that signals an affordable skin. The screen
 * gathers its tabs and tweeners on creation, initializes the tabs at its start and opens on the
 * first; a click on a tab comes back through ChangeTab. The dot picks out the currency tabs once,
 * and questions them again after each coin change or unlock.
 */
#include "meta/shop_package/CanvasShop.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/shop_package/CurrencyTabs.h"
#include "meta/templates/BaseDataManager.h"
#include "presentation/tweening/DOTweener.h"

namespace Tarnwell::Shop {

void CanvasShop::Describe(engine::TypeInfo<CanvasShop>& type) {
    type.Base<BaseCanvas>();
    type.Field("m_RawImage", &CanvasShop::m_RawImage);
    type.Field("m_CloseButton", &CanvasShop::m_CloseButton);
}

void CanvasShop::HandleCreate() {
    BaseCanvas::HandleCreate();
    m_CloseButton->onClick.Subscribe(this, &CanvasShop::Close);
    m_BaseTabs = Object().GetComponentsInChildren<BaseShopTab>();
    m_Tweeners = Object().GetComponentsInChildren<DOTweeners::DOTweener>();
}

void CanvasShop::Initialization() {
    for (const auto& tab : m_BaseTabs) tab->Initialize(*this);
}

// Tells every tab, not just the old and the new one, so no record of the current tab is needed.
// Tabs are matched by address.
void CanvasShop::ChangeTab(const BaseShopTab& tab) {
    for (const auto& each : m_BaseTabs) each->ShowVisuals(each.Get() == &tab);
}

engine::Routine CanvasShop::_Show() {
    // Each opening goes back to the first tab, and throws if there is none. The tabs must be
    // initialized by now, because showing one uses the preview that its Initialize fetched.
    ChangeTab(*m_BaseTabs.at(0));
    co_await DOTweeners::DOTweenerExtensions::WaitForCompletion(m_Tweeners);
}

engine::Routine CanvasShop::_Hide() {
    return DOTweeners::DOTweenerExtensions::WaitForCompletion(m_Tweeners);
}

void CanvasShop::Close() {
    Templates::Core::BaseGameManager::Instance()->InMenu();
}

void CanvasShop::BumpFeedbackVisualization(int /*skinId*/) {
    engine::SceneObject& preview = m_RawImage->Object();
    // Full size is restored and the running shake ended first, so that quick repeats do not start
    // from a half-shaken scale.
    preview.SetLocalScale(engine::ONE);
    engine::tween::Kill(preview);
    engine::tween::ShakeScale(preview, 0.05f, 1);
}

void ShopNotifyDot::Describe(engine::TypeInfo<ShopNotifyDot>& type) {
    type.Field("m_NotifyDotObject", &ShopNotifyDot::m_NotifyDotObject);
    type.Field("m_SkinUnlockMethodsToCheck", &ShopNotifyDot::m_SkinUnlockMethodsToCheck);
}

void ShopNotifyDot::Start() {
    Templates::Core::BaseDataManager::Instance()->OnCoinsChanged.Subscribe(this, &ShopNotifyDot::CheckEnable);
    // A purchase is paid before its skin is unlocked, so the balance alone would leave the dot at the old price.
    SkinManager::Instance()->OnSkinUnlocked.Subscribe(this, &ShopNotifyDot::CheckEnable);
    // Must come before the first check: with no tabs collected, the check finds nothing affordable
    // and hides the dot.
    FindCurrencyTabsToCheck();
    CheckEnable();
}

// Relies on the shop having gathered its tabs in HandleCreate.
void ShopNotifyDot::FindCurrencyTabsToCheck() {
    const auto shop = Templates::Core::BaseInterfaceManager::Instance()->CNV_SHOP().As<CanvasShop>();
    for (const auto& tab : shop->BaseTabs()) {
        if (std::ranges::count(m_SkinUnlockMethodsToCheck, tab->UnlockMethod()) == 0) continue;
        // The cast is to a reference, so a listed method whose tab is not a currency tab throws
        // here.
        m_BaseCurrencyTabsToCheck.emplace_back(dynamic_cast<BaseShopCurrencyTab&>(*tab));
    }
}

bool ShopNotifyDot::CheckCanUnlockSkin() const {
    return std::ranges::any_of(m_BaseCurrencyTabsToCheck, [](const auto& tab) {
        // The order matters: the price lookup can throw once every skin is owned, and the first
        // test keeps it from being reached.
        return tab->HasLockedSkin() && tab->GetCurrencyAmount() >= tab->GetSkinPrice();
    });
}

}  // namespace Tarnwell::Shop
