/*
 * Registers the components of the shop, fortune wheel and leaderboard demos.
 */
#include "devtools/template_demos/RegisterTemplateDemos.h"

#include "devtools/template_demos/DEMO_LeaderboardPlayer.h"
#include "devtools/template_demos/DemoInterfaceManager.h"
#include "devtools/template_demos/ShopDemo.h"
#include "devtools/template_demos/ShopDemoScreens.h"
#include "engine/content/Registry.h"

namespace Tarnwell {

void RegisterTemplateDemos(engine::Registry& registry) {
    // The game manager's HandleCreate looks into the saved record, which the data manager's
    // LoadData puts in place, so the data manager has to go first at the Create hook.
    registry.Add<Shop::Demo::DEMO_ShopDataManager>().Before<Shop::Demo::DEMO_ShopGameManager>(engine::Hook::Create);
    registry.Add<Shop::Demo::DEMO_ShopGameManager>();
    registry.Add<Shop::Demo::DEMO_ShopInterfaceManager>();
    registry.Add<Shop::Core::DEMO_ShopBaseCanvas>();
    registry.Add<Shop::Demo::DEMO_ShopCanvasMenu>();
    registry.Add<Shop::Demo::DEMO_ShopCanvasInGame>();
    registry.Add<Shop::Demo::DEMO_ShopCanvasSettings>();
    registry.Add<Shop::Demo::DEMO_ShopCanvasCoins>();
    registry.Add<FortuneWheel::DemoInterfaceManager>();
    registry.Add<Leaderboard::DEMO_LeaderboardPlayer>();
}

}  // namespace Tarnwell
