/*
 * Lists the functions that the cheat menu offers. Each entry joins a method name and a function to
 * an attribute, which chooses the kind of row, its label and its starting value. DeclareGameCheats
 * hands the entries to Methods, grouped by module, and the menu fetches them from there once, when
 * it starts. It must therefore have run by then for the rows to appear. The order here matters
 * little, as the menu sorts by label.
 */
#include "devtools/cheats/GameCheats.h"

#include <limits>

#include "devtools/cheats/HideEntityCheat.h"
#include "devtools/cheats/Methods.h"
#include "devtools/cheats/PackageCheats.h"
#include "meta/screens/InterfaceManager.h"
#include "presentation/palette/ColorPaletteData.h"
#include "presentation/widgets/FollowingHandUI.h"
#include "run/flow/Coins.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/snippets/SnippetGame.h"

namespace Tarnwell::Cheats {
namespace {

// Bounds are held as floats, where this rounds up to 2147483648. The saturating conversion in
// CheatMenuAdvanced::TriggerCheat brings it back to 2147483647.
constexpr int NO_LIMIT = std::numeric_limits<int>::max();
// The highest number that the body, neck and pet rows can reach.
constexpr int SKINS_OF_A_KIND = 6;
// An inclusive maximum: the row runs through 0, 1, 2 and 3.
constexpr int KEYS = 3;
constexpr int MONUMENTS = 24;

// The bounds here are what keeps a row's argument in range, because the row clamps to them before
// it calls. Coins start at 100 with a step of 100 and a minimum of 0, so one step down gives 0 and
// switches the left button off. Pets start at their minimum of -1, so their left button is off
// from the beginning. Two entries share the label "Set current level" and give two rows that read
// alike, though they call different functions.
std::vector<MethodInfo> MainModuleCheats() {
    namespace Template = Brackenmill::GameTemplate;
    using sablewing::QXJ::GameManager;

    // A selection takes its step, default, minimum and maximum.
    return {
        MethodInfo("sablewing.QXJ.GameManager.SetCurrentLevel", &GameManager::SetCurrentLevel)
            .Marked<SelectionCheatAttribute>("Set current level", 1, 1, 1, NO_LIMIT),
        MethodInfo("sablewing.QXJ.GameManager.SetKeyCount", &GameManager::SetKeyCount)
            .Marked<SelectionCheatAttribute>("Set key count", 1, 0, 0, KEYS),
        MethodInfo("sablewing.QXJ.GameManager.SetBodySkinUnlock", &GameManager::SetBodySkinUnlock)
            .Marked<SelectionCheatAttribute>("Set body skin unlock", 1, 1, 1, SKINS_OF_A_KIND),
        MethodInfo("sablewing.QXJ.GameManager.SetNeckSkinUnlock", &GameManager::SetNeckSkinUnlock)
            .Marked<SelectionCheatAttribute>("Set neck skin unlock", 1, 1, 1, SKINS_OF_A_KIND),
        MethodInfo("sablewing.QXJ.GameManager.SetObjectiveReached", &GameManager::SetObjectiveReached)
            .Marked<SelectionCheatAttribute>("Set objective reached", 1, 0, 0, MONUMENTS),
        MethodInfo("sablewing.QXJ.GameManager.SetPetID", &GameManager::SetPetID)
            .Marked<SelectionCheatAttribute>("Set Pet Unlock", 1, -1, -1, SKINS_OF_A_KIND),
        MethodInfo("sablewing.QXJ.LevelManager.GoToTheEnd", &sablewing::QXJ::LevelManager::GoToTheEnd)
            .Marked<ToggleCheatAttribute>("Go to the end", false),
        MethodInfo("sablewing.QXJ.InterfaceManager.OpenQuizz", &sablewing::QXJ::InterfaceManager::OpenQuizz)
            .Marked<CheatAttribute>("Open Quizz"),
        MethodInfo("Tarnwell.Widgets.FollowingHandUI.ActiveFollowingHand",
                   &Widgets::FollowingHandUI::ActiveFollowingHand)
            .Marked<ToggleCheatAttribute>("Active Following Hand", false),
        MethodInfo("Brackenmill.GameTemplate.Coins.SetCoins", &Template::Coins::SetCoins)
            .Marked<SelectionCheatAttribute>("Set coins amount", 100, 100, 0, NO_LIMIT),
        MethodInfo("Brackenmill.GameTemplate.Snippets.GameManager.SetCurrentLevel",
                   &Template::Snippets::GameManager::SetCurrentLevel)
            .Marked<SelectionCheatAttribute>("Set current level", 1, 1, 1, NO_LIMIT),
    };
}

}  // namespace

void DeclareGameCheats() {
    using Audio::Cheats::AudioCheats::ToggleAmbience;
    using ColorPalette::Cheats::ColorPaletteCheats::ChangeColorPalette;
    // Carries the asset class as an ordinary argument, since template arguments cannot be written
    // out for a constructor.
    constexpr std::type_identity<ColorPalette::ColorPaletteData> PALETTES;

    Methods::AddModule(Methods::MAIN_MODULE, MainModuleCheats());
    // The default of true only sets how the toggle looks at first. Nothing is called until it is
    // changed, so the first call passes false.
    Methods::AddModule("Tarnwell.Cheats",
                       {MethodInfo("Tarnwell.Cheats.HideEntityCheat.ToggleUI", &HideEntityCheat::ToggleUI)
                            .Marked<ToggleCheatAttribute>("Cheats : Show hidden elements", true)});
    Methods::AddModule("Tarnwell.Audio.Cheats",
                       {MethodInfo("Tarnwell.Audio.Cheats.AudioCheats.ToggleAmbience", &ToggleAmbience)
                            .Marked<ToggleCheatAttribute>("Enable ambience sounds", true)});
    // The row passes the chosen asset itself to the function, not its name or position in the
    // list.
    Methods::AddModule(
        "Tarnwell.ColorPalette.Cheats",
        {MethodInfo("Tarnwell.ColorPalette.Cheats.ColorPaletteCheats.ChangeColorPalette", &ChangeColorPalette)
             .Marked<DropdownCheatAttribute>("Select Color Palette", PALETTES, "ColorPalette", false)});
}

}  // namespace Tarnwell::Cheats
