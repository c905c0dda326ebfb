#include "devtools/cheats/RegisterCheats.h"

#include "devtools/cheats/CheatMenuAdvanced.h"
#include "devtools/cheats/CheatMenuCanvas.h"
#include "devtools/cheats/GameCheats.h"
#include "devtools/cheats/HideEntityCheat.h"
#include "engine/content/Registry.h"
#include "presentation/buttons/AndroidBackButton.h"

namespace Tarnwell::Cheats {

void RegisterCheats(engine::Registry& registry) {
    // The Escape that closes the menu must not also close the screen behind it.
    registry.Add<CheatMenuCanvas>().Before<Widgets::AndroidBackButton>(engine::Hook::Update);
    registry.Add<CheatMenuButton>();
    registry.Add<CheatMenuDoOnce>();
    registry.Add<CheatMenuToggle>();
    registry.Add<CheatMenuDropdown>();
    registry.Add<CheatMenuSlider>();
    registry.Add<CheatMenuSelection>();
    registry.Add<HideEntityCheat>();
    registry.OnStart(&DeclareGameCheats);
}

}  // namespace Tarnwell::Cheats
