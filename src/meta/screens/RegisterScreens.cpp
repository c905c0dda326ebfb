#include "meta/screens/RegisterScreens.h"

#include "engine/content/Registry.h"
#include "meta/chests/ChestButton.h"
#include "meta/chests/ChestRoomController.h"
#include "meta/currency/CoinAnimation_Spread.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/leaderboard/LeaderboardAssets.h"
#include "meta/leaderboard/LeaderboardController.h"
#include "meta/leaderboard/LeaderboardManager.h"
#include "meta/leaderboard/LeaderboardPlayer.h"
#include "meta/leaderboard/LeaderboardPopup.h"
#include "meta/leaderboard/TileDisplayer.h"
#include "meta/progression/LevelProgressionManager.h"
#include "meta/progression/ProgressBar.h"
#include "meta/questionnaire/Page.h"
#include "meta/questionnaire/PageButtons.h"
#include "meta/questionnaire/QuizzUXManager.h"
#include "meta/screens/AdAudioController.h"
#include "meta/screens/InputManager.h"
#include "meta/screens/InterfaceManager.h"
#include "meta/screens/MenuHelpers.h"
#include "meta/screens/SettingsUI.h"
#include "meta/shop/NotifyDot.h"
#include "meta/shop/ShopUI.h"
#include "meta/shop/SkinSelector.h"
#include "meta/shop/SkinUnlockButton.h"
#include "meta/shop/Tab.h"
#include "meta/win/BonusMultiplier.h"
#include "meta/win/LevelBrickUnlock.h"
#include "run/flow/GameManager.h"

namespace sablewing::QXJ {
namespace {

template <class... Types>
void AddAll(engine::Registry& registry) {
    (registry.Add<Types>(), ...);
}

}  // namespace

void RegisterScreens(engine::Registry& registry) {
    using engine::Hook;
    using namespace Tarnwell::Leaderboard;

    // The game manager loads the save record when it is created, and enters the first menu when it starts.
    registry.Add<InterfaceManager>().After<GameManager>(Hook::Create).Before<GameManager>(Hook::Start);
    registry.Add<NotifyDot>().After<GameManager>(Hook::Create);

    AddAll<AdAudioController, CanvasMenu, ChangePrefixSize, InputManager, ReplaceText, ScrollImageTexture, SettingsUI>(
        registry);
    AddAll<CoinAnimation_Spread, CoinManager, CurrenciesManager, KeyManager>(registry);
    AddAll<LevelIndicator, LevelProgressionManager, Multiplier, ProgressBar>(registry);
    AddAll<BonusMultiplier, LevelBrickAsset, LevelBrickUnlock, TotalGemCollect>(registry);
    AddAll<ChestButton, ChestRoomController>(registry);
    AddAll<ShopUI, SkinSelector, SkinUnlockButton, Tab>(registry);
    AddAll<ButtonAnswer, ButtonDisplay, ButtonFlow, ButtonStatus, Page, PageComponent, PageData, PageFooter,
           QuizzUXManager, SendToGoogle>(registry);
    AddAll<LeaderboardArrow, LeaderboardController, LeaderboardManager, LeaderboardPlayer, LeaderboardPopup,
           LeaderboardSoundController, PseudonymGenerator, TileDisplayer>(registry);
}

}  // namespace sablewing::QXJ
