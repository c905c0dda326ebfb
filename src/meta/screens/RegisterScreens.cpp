/*
 * Adds the component types of the menus, shop, win screen, questionnaire and leaderboard to the
 * registry that the caller passes in. It is one straight run of calls that keeps no state of its
 * own. Two of the types also state when their hooks run relative to those of GameManager, and the
 * others are added without such a condition.
 */
#include "meta/screens/RegisterScreens.h"

#include "engine/content/Registry.h"
#include "meta/chests/ChestButton.h"
#include "meta/chests/ChestRoomController.h"
#include "meta/currency/CoinAnimation_Spread.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/leaderboard/LeaderboardArrow.h"
#include "meta/leaderboard/LeaderboardController.h"
#include "meta/leaderboard/LeaderboardManager.h"
#include "meta/leaderboard/LeaderboardPlayer.h"
#include "meta/leaderboard/LeaderboardPopup.h"
#include "meta/leaderboard/LeaderboardSoundController.h"
#include "meta/leaderboard/PseudonymGenerator.h"
#include "meta/leaderboard/TileDisplayer.h"
#include "meta/progression/LevelProgressionManager.h"
#include "meta/progression/ProgressBar.h"
#include "meta/questionnaire/Page.h"
#include "meta/questionnaire/PageButtons.h"
#include "meta/questionnaire/QuizzUXManager.h"
#include "meta/screens/AdAudioController.h"
#include "meta/screens/CanvasMenu.h"
#include "meta/screens/InputManager.h"
#include "meta/screens/InterfaceManager.h"
#include "meta/screens/LoseReason.h"
#include "meta/screens/SettingsUI.h"
#include "meta/shop/NotifyDot.h"
#include "meta/shop/ShopUI.h"
#include "meta/shop/SilhouetteCaption.h"
#include "meta/shop/SkinSelector.h"
#include "meta/shop/SkinUnlockButton.h"
#include "meta/shop/Tab.h"
#include "meta/widgets/ChangePrefixSize.h"
#include "meta/widgets/ReplaceText.h"
#include "meta/widgets/RowFade.h"
#include "meta/widgets/ScrollImageTexture.h"
#include "meta/win/BonusMultiplier.h"
#include "meta/win/HoldForRanking.h"
#include "meta/win/LevelBrickUnlock.h"
#include "run/flow/GameManager.h"

namespace sablewing::QXJ {

// A component whose hook reads what another one's hook prepares needs that order stated here with
// After or Before. A new type takes an include above as well as a line below, since Add is
// instantiated on the type itself.
void RegisterScreens(engine::Registry& registry) {
    using engine::Hook;
    using namespace Tarnwell::Leaderboard;

    // The game manager loads the save record when it is created, and enters the first menu when it starts.
    registry.Add<InterfaceManager>().After<GameManager>(Hook::Create).Before<GameManager>(Hook::Start);
    // The dot's create hook already compares skin prices with the player's coins and counts the
    // unlocked skins, so the save record has to be loaded by then.
    registry.Add<NotifyDot>().After<GameManager>(Hook::Create);

    // From here on no type asks for an order, so their hooks must not count on another component's
    // hook having run first.
    registry.Add<AdAudioController>();
    registry.Add<CanvasMenu>();
    registry.Add<ChangePrefixSize>();
    registry.Add<InputManager>();
    registry.Add<LoseReason>();
    registry.Add<ReplaceText>();
    registry.Add<RowFade>();
    registry.Add<ScrollImageTexture>();
    registry.Add<SettingsUI>();

    registry.Add<CoinAnimation_Spread>();
    registry.Add<CoinManager>();
    // ShopUI reaches the coin manager through this manager's instance when it is enabled, to hear
    // when the coin sprites have landed.
    registry.Add<CurrenciesManager>();
    registry.Add<KeyManager>();

    registry.Add<LevelIndicator>();
    registry.Add<LevelProgressionManager>();
    registry.Add<Multiplier>();
    registry.Add<ProgressBar>();

    registry.Add<BonusMultiplier>();
    registry.Add<HoldForRanking>();
    registry.Add<LevelBrickAsset>();
    registry.Add<LevelBrickUnlock>();
    registry.Add<TotalGemCollect>();

    registry.Add<ChestButton>();
    registry.Add<ChestRoomController>();

    // The shop needs no order at creation: its create hook only subscribes to static events of
    // GameManager, and it reads the save record later, when it is enabled.
    registry.Add<ShopUI>();
    // Looks at its cells anew in each late update, so it does not matter whether it or the cells
    // are created first.
    registry.Add<SilhouetteCaption>();
    registry.Add<SkinSelector>();
    registry.Add<SkinUnlockButton>();
    registry.Add<Tab>();

    registry.Add<ButtonAnswer>();
    registry.Add<ButtonDisplay>();
    registry.Add<ButtonFlow>();
    registry.Add<ButtonStatus>();
    registry.Add<Page>();
    registry.Add<PageComponent>();
    registry.Add<PageData>();
    registry.Add<PageFooter>();
    registry.Add<QuizzUXManager>();
    registry.Add<SendToGoogle>();

    // Names from Tarnwell::Leaderboard can stand here unqualified because of the using directive
    // at the top of the function.
    registry.Add<LeaderboardArrow>();
    registry.Add<LeaderboardController>();
    registry.Add<LeaderboardManager>();
    registry.Add<LeaderboardPlayer>();
    registry.Add<LeaderboardPopup>();
    registry.Add<LeaderboardSoundController>();
    registry.Add<PseudonymGenerator>();
    registry.Add<TileDisplayer>();
}

}  // namespace sablewing::QXJ
