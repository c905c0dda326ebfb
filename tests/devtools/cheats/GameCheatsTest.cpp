/*
 * Drives the cheat menu through the running game with taps and typed text, then reads the outcome
 * from the save record, the scene or the audio mixer. The fixture boots a session and opens the
 * menu first, so its tests begin with the menu showing and must close it before they touch the
 * game behind. The remaining tests build their own game or bare app, because they vary the kind of
 * build or need no level. Hiding is checked twice: through the menu's toggle, and directly on an
 * element that carries everything that can be hidden.
 */
#include <gmock/gmock.h>

#include "devtools/cheats/HideEntityCheat.h"
#include "devtools/cheats/Methods.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/TextField.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/fever/FeverMode.h"
#include "run/level/LevelInfo.h"
#include "support/Game.h"

namespace {

using namespace sablewing::QXJ;
using engine::FindObject;
using engine::Key;
using support::Game;
using Tarnwell::Cheats::HideEntityCheat;
using testing::ElementsAre;

class GameCheats : public testing::Test {
protected:
    GameCheats() {
        game.session.Boot(3);
        Open();
    }

    void Open() { Press("OpenCheats"); }
    void Close() { Press("CloseCheats"); }
    void Press(std::string_view path) {
        support::Tap(game, path);
        game.Run(0.3f);
    }
    // Typed values go through the row's own field: the tap focuses it, the text replaces what it
    // held, and Return submits it. Without the tap there would be no focused field for Return to
    // reach.
    void Set(const std::string& row, int value) {
        Press(row + "/Field");
        FindObject(row + "/Field")->GetComponent<engine::TextField>()->SetText(std::to_string(value));
        game.PressKey(Key::Return);
        game.Run(0.3f);
    }

    Game game{player::Style::good, {.isDevelopmentBuild = true}};
};

TEST_F(GameCheats, TwelveAreListedAlphabetically) {
    std::vector<std::string> rows;
    for (const auto* row : FindObject("Menu/Rows/Content")->Children()) rows.push_back(row->Name());
    EXPECT_THAT(rows, ElementsAre("Active Following Hand", "Cheats : Show hidden elements", "Enable ambience sounds",
                                  "Go to the end", "Open Quizz", "Select Color Palette", "Set body skin unlock",
                                  "Set current level", "Set key count", "Set neck skin unlock", "Set objective reached",
                                  "Set Pet Unlock"));
    EXPECT_THAT(support::ClippedLabels(), testing::IsEmpty());
}

TEST_F(GameCheats, TheSelectionsRewriteTheSaveRecord) {
    Set("Set body skin unlock", 2);
    Set("Set neck skin unlock", 3);
    Set("Set Pet Unlock", 4);
    Set("Set key count", 9);
    Set("Set objective reached", 7);
    Set("Set current level", 12);

    // The record is read after all six entries, so a selection that spoiled an earlier one would
    // show here too. The three skin values are counts of unlocked flags. Nine keys are stored as
    // 3, while the objective and the level are typed from one and stored from zero: 7 becomes 6
    // and 12 becomes 11.
    const Data& saved = Game::Saved();
    EXPECT_EQ(std::ranges::count(saved.CharacterSkinsUnlocked, true), 2);
    EXPECT_EQ(std::ranges::count(saved.RingSkinsUnlocked, true), 3);
    EXPECT_EQ(std::ranges::count(saved.PetSkinsUnlocked, true), 4);
    EXPECT_EQ(saved.KeyCount, 3);
    EXPECT_EQ(saved.SizeObjectiveReached, 6);
    EXPECT_EQ(saved.level, 11);
}

/// As high as a record holds, and no higher: the next start must not call it damaged.
TEST_F(GameCheats, TheHighestLevelCanBeSetAndWon) {
    Set("Set current level", std::numeric_limits<int>::max());
    EXPECT_EQ(Game::Saved().level, Data::MAX_COUNT);
    Press("Go to the end/Toggle");
    // What is left of the track along z. The toggle puts the character five units short of the end
    // point, so the level still has to be finished by playing.
    const float toGo =
        LevelInfo::Instance()->EndPoint()->Position().z - CharacterModel::Instance()->Object().Position().z;
    EXPECT_NEAR(toGo, 5, 0.01f);
    Close();
    EXPECT_TRUE(game.session.Play().won);
    // A win at the ceiling leaves the stored level where it was instead of stepping past it.
    EXPECT_EQ(Game::Saved().level, Data::MAX_COUNT);
}

TEST_F(GameCheats, ALevelWhoseSeedAlwaysDrawsTheSameIsStillBuilt) {
    // 1 << 29 is 536870912, and the level's name ends in the number as typed, not in the stored
    // one, which is one lower. If building did not finish for this seed, the expectation would not
    // be reached.
    Set("Set current level", 1 << 29);
    EXPECT_THAT(LevelInfo::Instance()->Object().Name(), testing::EndsWith("536870912"));
}

TEST_F(GameCheats, TheOthersChangeWhatIsSeenAndHeard) {
    // The sounds start enabled, so the first tap silences the ambience group and the second brings
    // it back to 0, which is the audible setting here.
    Press("Enable ambience sounds/Toggle");
    const auto mixer = engine::LoadAsset<engine::AudioMixer>("assets/audio/mixer");
    EXPECT_EQ(mixer->GetFloat("AmbienceVolume"), engine::AudioMixer::SILENCE);
    Press("Enable ambience sounds/Toggle");
    EXPECT_EQ(mixer->GetFloat("AmbienceVolume"), 0);

    engine::FindComponent<engine::Dropdown>()->SetValue(1);
    EXPECT_EQ(FindObject("CheatMenu/Menu/Backdrop")->GetComponent<engine::Image>()->GetColor(),
              engine::Color::FromHex(0x3B3768));

    // Both toggles are set while the menu is open, and their effects are looked for after it
    // closes. The hand has to appear under a held finger although the rest of the interface is
    // hidden at that moment, hence the check between Press and Release.
    Press("Active Following Hand/Toggle");
    Press("Cheats : Show hidden elements/Toggle");
    Close();
    EXPECT_FALSE(support::IsShown(*FindObject("CoinCounter")));
    EXPECT_FALSE(support::IsShown(*FindObject("ShopButton")));
    game.Press({540, 900});
    game.Run(0.3f);
    EXPECT_TRUE(FindObject("Finger/Hand")->GetComponent<engine::Image>()->Enabled());
    game.Release();

    Open();
    Press("Cheats : Show hidden elements/Toggle");
    EXPECT_TRUE(support::IsShown(*FindObject("CoinCounter")));
    // Opening the quiz comes last because it moves the game to another state.
    Press("Open Quizz/Trigger");
    EXPECT_EQ(Game::CurrentState(), Game::State::QUIZZ_UI);
}

TEST_F(GameCheats, EscapeClosesTheMenuAndOnlyThenTheScreenBehindIt) {
    Close();
    Press("ShopButton");
    const auto inShop = Game::CurrentState();
    Open();
    // The field has the focus when Escape arrives. That one key press must close the menu and
    // leave the shop's state alone.
    Press("Set key count/Field");
    game.PressKey(Key::Escape);
    game.Run(0.5f);
    EXPECT_FALSE(support::IsShown(*FindObject("CloseCheats")));
    EXPECT_EQ(Game::CurrentState(), inShop);

    // Typing after the menu has closed must not reach the field that was focused, so the stored
    // key count stays 0 instead of becoming 2.
    game.Type("2");
    game.PressKey(Key::Return);
    EXPECT_EQ(Game::Saved().KeyCount, 0);

    // With the menu gone, the same key now leaves the shop.
    game.PressKey(Key::Escape);
    game.Run(0.5f);
    EXPECT_NE(Game::CurrentState(), inShop);
}

TEST(DeveloperKeys, WorkInDevelopmentBuildsOnly) {
    for (const bool development : {false, true}) {
        Game game(player::Style::good, {.isDevelopmentBuild = development});
        game.session.Boot(3);
        game.PlayUntil(Game::State::INGAME);
        const auto& neck = CharacterModel::Instance()->CharacterNeckController();
        const int rings = neck.RingCount();
        // Five presses, A twice, end with two more rings and fever mode on in a development build,
        // and change neither in the other. The ring count is compared with the one taken just
        // before, not with a fixed number.
        for (const Key key : {Key::A, Key::A, Key::F, Key::R, Key::M}) game.PressKey(key);
        EXPECT_EQ(neck.RingCount() - rings, development ? 2 : 0);
        EXPECT_EQ(engine::FindComponent<FeverMode>()->InFeverMode(), development);
    }
}

// Every hide option is on, but no m_Has flag is given: a test fills those in through
// CheckComponent or leaves them unset. The red and green are there to be recognised, so that a
// restore to some standard colour would be noticed.
constexpr std::string_view MARKED_ELEMENT = R"(
MeshRenderer:
LineRenderer:
SpriteRenderer: {color: "#FF0000"}
Canvas:
Image: {color: "#00FF00"}
Shadow:
HideEntityCheat:
  {m_HideSceneObject: true, m_HideMeshRenderer: true, m_HideCanvas: true, m_HideGraphics: true, m_HideShadow: true,
   m_HideSpriteRenderer: true, m_HideLineRenderer: true}
)";

/// How many of the seven things that can be hidden are as authored.
int CountShown(const engine::SceneObject& element) {
    // Five on/off states and two colour comparisons add up to 7 for an untouched element. The
    // sprite and the image are judged by colour because an enabled one can still have been made
    // invisible.
    return element.ActiveSelf() + element.GetComponent<engine::MeshRenderer>()->Enabled() +
           element.GetComponent<engine::LineRenderer>()->Enabled() + element.GetComponent<engine::Canvas>()->Enabled() +
           element.GetComponent<engine::Shadow>()->Enabled() +
           (element.GetComponent<engine::SpriteRenderer>()->GetColor() == engine::Color::FromHex(0xFF0000)) +
           (element.GetComponent<engine::Image>()->GetColor() == engine::Color::FromHex(0x00FF00));
}

TEST(HiddenElements, ComeBackAsTheyWereEvenWhenCreatedHidden) {
    support::TestApp app(RegisterShipped, {.isDevelopmentBuild = true});
    // CheckComponent runs before the first frame, so the flags are in place when the component
    // starts up during the two steps.
    const auto spawn = [&app](bool withHasFlags) -> engine::SceneObject& {
        auto& element = app.Spawn(MARKED_ELEMENT);
        if (withHasFlags) element.GetComponent<HideEntityCheat>()->CheckComponent();
        app.Step(2);
        return element;
    };
    const auto& early = spawn(true);
    const auto& unchecked = spawn(false);
    // This element claims a graphic and a canvas that it does not have. Both toggles below have to
    // get past it.
    app.Spawn("HideEntityCheat: {m_HasGraphics: true, m_HideGraphics: true, m_HasCanvas: true, m_HideCanvas: true}");
    app.Step(2);

    HideEntityCheat::ToggleUI(false);
    const auto& late = spawn(true);
    // With its flags filled in, the early element loses all seven; the unchecked one loses a
    // single one and keeps 6.
    EXPECT_EQ(CountShown(early), 0);
    EXPECT_EQ(CountShown(unchecked), 6);
    EXPECT_FALSE(late.ActiveSelf());

    HideEntityCheat::ToggleUI(true);
    // The late element was created while everything was hidden. Once shown it needs frames to
    // start up, and must then have its authored look, not the hidden one, as the state it returns
    // to.
    app.Step(2);
    EXPECT_EQ(CountShown(early), 7);
    EXPECT_EQ(CountShown(late), 7);
}

TEST(HiddenElements, StayOutsideDevelopmentBuilds) {
    support::TestApp app(RegisterShipped);
    const auto& element = app.Spawn(MARKED_ELEMENT);
    app.Step(2);
    HideEntityCheat::ToggleUI(false);
    EXPECT_EQ(CountShown(element), 7);
    EXPECT_FALSE(element.GetComponent<HideEntityCheat>());
}

}  // namespace

TEST(CheatsOutsideTheGame, DoNothing) {
    using namespace Tarnwell::Cheats;
    const support::TestApp app(RegisterShipped, {.isDevelopmentBuild = true});
    // The calls run with no game loaded, which each cheat has to tolerate. The count matches the
    // twelve rows of the menu.
    const std::vector<MethodCall> calls = Methods::GetMethods(false);
    ASSERT_EQ(calls.size(), 12u);
    for (const MethodCall& call : calls) {
        std::vector<CheatValue> arguments = call.ParameterValues;
        // A dropdown expects one of its listed objects, so the first entry replaces the default
        // argument. The type check makes the downcast valid, and each method needs at least one
        // attribute because the result is used at once. The argument list is a copy, as the calls
        // are const.
        if (const auto dropdown = call.Method.FirstAttribute(); dropdown->CheatType() == CheatType::Dropdown) {
            arguments.at(0) = static_cast<const DropdownCheatAttribute&>(*dropdown).ObjectList().at(0);
        }
        EXPECT_NO_THROW(call.Method.Invoke(arguments)) << call.Method.FullName();
    }
}
