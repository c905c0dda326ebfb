/*
 * Adds the template types to the engine's registry in one pass. RegisterTemplates takes the core
 * and level types itself, leaves the shop and the fortune wheel to two file-local helpers, then
 * adds the leaderboard button. They all write to the registry that the caller passes in, and
 * nothing is kept here between calls.
 */
#include "meta/templates/RegisterTemplates.h"

#include "engine/content/Registry.h"
#include "meta/fortune_wheel/FortuneWheel.h"
#include "meta/fortune_wheel/FortuneWheelScreen.h"
#include "meta/fortune_wheel/Tick.h"
#include "meta/fortune_wheel/WheelDecorations.h"
#include "meta/leaderboard/LeaderboardButton.h"
#include "meta/shop_package/BuyButtons.h"
#include "meta/shop_package/CanvasShop.h"
#include "meta/shop_package/CurrencyTabs.h"
#include "meta/shop_package/SkinButton.h"
#include "meta/shop_package/SkinPreviews.h"
#include "meta/templates/ControlsManager.h"
#include "meta/templates/LevelTemplate.h"
#include "meta/templates/SettingsSliderButton.h"
#include "meta/templates/WidgetManager.h"

namespace Tarnwell::Templates {
namespace {

// Has internal linkage, so RegisterTemplates is its way in; a new shop type has to be listed here
// by hand.
void RegisterShop(engine::Registry& registry) {
    registry.Add<Shop::CanvasShop>();
    registry.Add<Shop::SoftShopCurrencyTab>();
    registry.Add<Shop::ChestRoomShopTab>();
    registry.Add<Shop::ComingSoonTab>();
    // SkinButton and AdsButton pass a name as a string where the other shop types pass none, so
    // the compiler will not notice a change to it.
    registry.Add<Shop::SkinButton>("Shop.SkinButton");
    registry.Add<Shop::SoftCurrencyBuyButton>();
    registry.Add<Shop::AdsButton>("Shop.AdsButton");
    registry.Add<Shop::DefaultSkinPreview>();
    registry.Add<Shop::SkinPreviewManager>();
    registry.Add<Shop::ShopNotifyDot>();
}

void RegisterFortuneWheel(engine::Registry& registry) {
    registry.Add<FortuneWheel::FortuneWheel>();
    registry.Add<FortuneWheel::FortuneWheelSlot>();
    registry.Add<FortuneWheel::CurrencyBaseWheelSlot>();
    registry.Add<FortuneWheel::Tick>();
    registry.Add<FortuneWheel::CanvasFortuneWheel>();
    registry.Add<FortuneWheel::FortuneWheelContainer>();
    registry.Add<FortuneWheel::TicketManager>();
    registry.Add<FortuneWheel::FortuneWheelControlsManager>();
    registry.Add<FortuneWheel::FortuneWheelGodRays>();
    registry.Add<FortuneWheel::FortuneWheelMenuButton>();
    registry.Add<FortuneWheel::FortuneWheelSpinCounter>();
    registry.Add<FortuneWheel::FortuneWheelTutorialHand>();
}

}  // namespace

void RegisterTemplates(engine::Registry& registry) {
    // Abstract, but content can call their operations.
    registry.Add<Core::BaseGameManager>();
    registry.Add<Core::BaseDataManager>();

    registry.Add<Core::ControlsManager>();
    registry.Add<Core::WidgetManager>();
    registry.Add<Core::SettingsSliderButton>();
    registry.Add<Core::SkinManager>();
    // BaseSkin has a pure virtual Equip, so the concrete Skin is what gets added; the same goes
    // for SkinChestRoomReward, whose base leaves Claim open.
    registry.Add<Core::Skin>();
    registry.Add<Core::SkinChestRoomReward>();
    registry.Add<Core::BaseAdDisplayer>();
    // AdDisplayer::Describe names BaseAdDisplayer as its base, which the line before adds.
    registry.Add<Level::AdDisplayer>();
    registry.Add<Level::BaseRateTheApp_Level>();

    RegisterShop(registry);
    RegisterFortuneWheel(registry);
    registry.Add<Leaderboard::LeaderboardButton>();
}

}  // namespace Tarnwell::Templates
