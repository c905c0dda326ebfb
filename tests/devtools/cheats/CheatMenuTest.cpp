/*
 * Checks which methods become cheats, which builds keep the menu, and how each kind of row calls
 * its method. The test cheats are free functions that append to s_Calls, and TakeCalls() empties
 * that list, so an expectation sees just the calls made since the previous one. The CheatMenu
 * fixture opens the shipped menu with a single row named by the test and works it through presses
 * and typed text.
 */
#include <gmock/gmock.h>

#include "devtools/RegisterDevtools.h"
#include "devtools/cheats/CheatMenuAdvanced.h"
#include "devtools/cheats/CheatMenuCanvas.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/TextField.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/palette/ColorPaletteData.h"
#include "support/Ui.h"

namespace {

using namespace Tarnwell::Cheats;
using engine::FindObject;
using engine::Key;
using Tarnwell::ColorPalette::ColorPaletteData;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Constructor templates cannot be given their type arguments explicitly, so the asset type is
// handed over as a value.
constexpr std::type_identity<ColorPaletteData> PALETTES;

// The cheats are passed as plain functions without captures, which leaves shared storage as the
// place to note their calls.
constinit engine::Static<std::vector<std::string>> s_Calls;

void Plain() {
    s_Calls->push_back("called");
}
void Failing() {
    throw std::runtime_error("broken");
}
template <class T>
void Note(T value) {
    s_Calls->push_back(fmt::to_string(value));
}
void NotePalette(const std::shared_ptr<ColorPaletteData>& palette) {
    s_Calls->push_back(palette->Name());
}

std::vector<std::string> TakeCalls() {
    return std::exchange(*s_Calls, {});
}

std::vector<std::string> NamesOf(const std::vector<MethodCall>& calls) {
    std::vector<std::string> names;
    for (const MethodCall& call : calls) names.push_back(CheatMenuCanvas::GetMethodName(call));
    return names;
}

// Modules are added with the main one last, yet its methods must come first. Foreign modules and a
// name registered twice contribute nothing, nor do unmarked methods and those below the template
// namespaces. GameTemplateKept stays because the excluded prefix has to end at a dot.
TEST(CheatScan, TakesTheMainModuleThenTheFrameworksAsOfTheFirstScan) {
    const support::TestApp app(Tarnwell::RegisterPresentation);
    const auto button = [](std::string_view name) { return MethodInfo(name, &Plain).Marked<CheatAttribute>(""); };
    Methods::AddModule("Tarnwell.Early",
                       {button("Tarnwell.A.Framework"), button("Tarnwell.Templates.Core.Snippets.B.Sample")});
    Methods::AddModule("Elsewhere", {button("C.Foreign")});
    Methods::AddModule("Tarnwell.Twice", {button("D.Ambiguous")});
    Methods::AddModule("Tarnwell.Twice", {});
    Methods::AddModule(
        Methods::MAIN_MODULE,
        {MethodInfo("E.Unmarked", &Plain), button("Brackenmill.GameTemplate.Deep.F.Old"),
         button("Brackenmill.GameTemplateKept"),
         MethodInfo("G.H", &Note<bool>).Marked<ToggleCheatAttribute>("First", true).Marked<CheatAttribute>("Second")});

    EXPECT_THAT(NamesOf(Methods::GetMethods(false)), ElementsAre("GameTemplateKept", "First", "Framework"));
    // Added after the first scan and therefore missing from the second. Passing true also drops
    // the toggle.
    Methods::AddModule("Tarnwell.Late", {button("I.Late")});
    EXPECT_THAT(NamesOf(Methods::GetMethods(true)), ElementsAre("GameTemplateKept", "Framework"));
}

TEST(CheatMenuBuilds, OnlyADevelopmentBuildThatIsNoPlaytestHasTheMenu) {
    for (const bool development : {false, true}) {
        for (const bool playtest : {false, true}) {
            support::TestApp app(Tarnwell::RegisterDevtools, {.isDevelopmentBuild = development});
            // The settings must be in place before the menu is spawned. The doubled braces are
            // fmt's escape for single ones.
            app.AddFile("resources/MTBuildSettings.yaml",
                        fmt::format("{{type: BuildSettings, IsPlaytestBuild: {}}}", playtest));
            const engine::Ref menu = app.Spawn("base: templates/cheats/cheat_menu");
            app.Step();
            // The reference turns false once the menu has removed itself, which one step is enough
            // for.
            EXPECT_EQ(static_cast<bool>(menu), development && !playtest) << development << playtest;
        }
    }
}

/// The shipped menu, open, with one cheat of the test's in place of the game's.
class CheatMenu : public testing::Test {
protected:
    // Spawns the menu and lets it start before its own rows are destroyed, at once, so that "Row"
    // and Field() can only mean the test's cheat. The final 0.2 seconds let the menu slide in.
    void OpenWith(MethodInfo method) {
        app.Spawn("base: templates/cheats/cheat_menu");
        app.Step();
        for (const auto& shipped : engine::FindComponents<CheatMenuBase>()) engine::DestroyNow(shipped->Object());
        CheatMenuCanvas::Instance()->AddCheats({MethodCall(std::move(method))});
        Press("OpenCheats");
        app.Run(0.2f);
    }

    void Press(std::string_view path) { support::Tap(app, path); }
    // Compares objects by address, so path must name an existing object.
    static bool CanPress(std::string_view path) {
        const auto buttons = support::PressableButtons();
        return std::ranges::any_of(buttons,
                                   [&](const auto& button) { return &button->Object() == &*FindObject(path); });
    }
    static engine::TextField& Field() { return *engine::FindComponent<engine::TextField>(); }
    // The press gives the field the focus, which Return needs in order to submit the text.
    void Submit(std::string text) {
        Press("Field");
        Field().SetText(std::move(text));
        app.PressKey(Key::Return);
    }

    support::TestApp app{Tarnwell::RegisterDevtools, {.isDevelopmentBuild = true}};
};

TEST_F(CheatMenu, ComesBackToItsPlaceHoweverItWasClosed) {
    OpenWith(MethodInfo("T.Plain", &Plain).Marked<CheatAttribute>("Row"));
    const engine::Vec3 place = FindObject("CloseCheats")->Position();
    Press("CloseCheats");
    app.Run(0.2f);
    EXPECT_THAT(support::ShownTexts(), IsEmpty());
    EXPECT_FALSE(engine::ReachablePoint(*FindObject("Row/Trigger")));

    Press("OpenCheats");
    app.PressKey(Key::Escape);  // In mid-slide.
    // Asking for the menu while it is closing must not bring it back; it still ends up hidden.
    CheatMenuCanvas::Instance()->OnOpenMenu();
    app.Run(0.3f);
    EXPECT_THAT(support::ShownTexts(), IsEmpty());

    Press("OpenCheats");
    app.Run(0.2f);
    // Compared exactly: the interrupted slide must not shift the place the menu opens at.
    EXPECT_EQ(FindObject("CloseCheats")->Position(), place);
    // An ordinary row can be used again and again, unlike the one-shot row below.
    Press("Row/Trigger");
    Press("Row/Trigger");
    EXPECT_THAT(TakeCalls(), ElementsAre("called", "called"));
}

TEST_F(CheatMenu, AOneShotRowIsSpentByItsFirstPress) {
    OpenWith(MethodInfo("T.Plain", &Plain).Marked<DoOnceCheatAttribute>("Row"));
    Press("Row/Trigger");
    EXPECT_THAT(TakeCalls(), ElementsAre("called"));
    EXPECT_THAT(support::ShownTexts(), Contains("Done"));
    EXPECT_FALSE(CanPress("Row/Trigger"));
}

TEST_F(CheatMenu, AOneShotRowThatFailsIsNotSpent) {
    OpenWith(MethodInfo("T.Failing", &Failing).Marked<DoOnceCheatAttribute>("Row"));
    Press("Row/Trigger");
    // The exception ends up in the log instead of leaving the press, and the row stays usable for
    // another try.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_TRUE(CanPress("Row/Trigger"));
}

TEST_F(CheatMenu, AnOperationThatDoesNotFitItsRowFailsWhenUsed) {
    // A toggle hands over a bool while the method takes an int. The row can still be built; the
    // press reports the method by name and calls nothing.
    OpenWith(MethodInfo("T.Note", &Note<int>).Marked<ToggleCheatAttribute>("Row", true));
    Press("Row/Toggle");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("T.Note")));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(CheatMenu, ADropdownLeavesOutTheAssetsOfDemonstrations) {
    // The marker is matched with its case, so "_DEMO_" is left out and "_demo_" stays.
    for (const auto* name : {"A_DEMO_", "B", "C_demo_"})
        app.AddFile(fmt::format("resources/Test/{}.yaml", name), "type: ColorPaletteData");
    OpenWith(MethodInfo("T.Note", &NotePalette).Marked<DropdownCheatAttribute>("Row", PALETTES, "Test", true));
    const auto dropdown = engine::FindComponent<engine::Dropdown>();
    EXPECT_THAT(dropdown->Options(), ElementsAre("B", "C_demo_"));
    // The button calls with the option currently selected, B. Changing the selection calls at
    // once, without the button.
    Press("Row/Trigger");
    dropdown->SetValue(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("B", "C_demo_"));
}

TEST_F(CheatMenu, AnEmptyDropdownCallsNothing) {
    OpenWith(MethodInfo("T.Note", &NotePalette).Marked<DropdownCheatAttribute>("Row", PALETTES, "Nowhere", true));
    Press("Row/Trigger");
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(CheatMenu, ASliderWithoutAButtonCallsAsItMoves) {
    OpenWith(MethodInfo("T.Note", &Note<float>).Marked<SliderCheatAttribute>("Row", 0.125f, 0.0f, 2.0f, false));
    // The field shows two decimals, and 0.125 appears as 0.12, not 0.13.
    EXPECT_EQ(Field().Text(), "0.12");
    EXPECT_FALSE(FindObject("Row/Trigger"));
    EXPECT_THAT(support::ClippedLabels(), IsEmpty());
    Press("Row/Slider");
    // The press hits the middle of 0 to 2.
    EXPECT_THAT(TakeCalls(), ElementsAre("1"));
    Submit("25%");
    EXPECT_THAT(TakeCalls(), ElementsAre("0.25", "0.25"));  // Once for the field, once for the slider that it moves.
}

TEST_F(CheatMenu, ASliderWithAButtonWaitsForIt) {
    OpenWith(MethodInfo("T.Note", &Note<int>).Marked<SliderCheatAttribute>("Row", 99, 0, 20, true));
    // The initial 99 is brought down to the upper bound of 20.
    EXPECT_EQ(Field().Text(), "20");
    // Moving the slider must call nothing, so the single call of 10 comes from the button.
    Press("Row/Slider");
    Press("Row/Trigger");
    EXPECT_THAT(TakeCalls(), ElementsAre("10"));
}

TEST_F(CheatMenu, ASelectionStaysWithinItsBounds) {
    // The arguments after the name are the step, the start and the two bounds. Starting on the
    // lower bound disables Less from the outset.
    OpenWith(MethodInfo("T.Note", &Note<int>)
                 .Marked<SelectionCheatAttribute>("Row", 100, -1, -1, std::numeric_limits<int>::max()));
    EXPECT_THAT(support::ShownTexts(), testing::IsSupersetOf({"-100", "-1", "100"}));
    EXPECT_FALSE(CanPress("Row/Less"));
    // Traces -1 + 100 + 100 - 100 = 99, and only the trigger calls the method.
    for (const auto* button : {"Row/More", "Row/More", "Row/Less", "Row/Trigger"}) Press(button);
    EXPECT_THAT(TakeCalls(), ElementsAre("99"));

    Submit("-");
    // Text that is no number is reported once and left in the field, without a call.
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    EXPECT_EQ(Field().Text(), "-");
    Submit("");
    Submit("99999999999");
    // The eleven digits exceed an int and end at the upper bound, which disables More in turn.
    EXPECT_THAT(TakeCalls(), ElementsAre("0", "2147483647"));
    EXPECT_FALSE(CanPress("Row/More"));
}

}  // namespace
