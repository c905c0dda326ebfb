/*
 * Plays the template game through its interface, with taps and drags, and checks levels, coins,
 * settings and interstitials. The fixture loads the gallery scene and lets it settle; its helpers
 * then change the level or play to a win, and the tests read the GameManager's state and record.
 * The recorded level counts from zero while the label on screen shows one more. A last test puts a
 * copy of the runner into a scene of the game itself.
 */
#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "run/flow/GameManager.h"
#include "run/snippets/RunnerBehaviour.h"
#include "run/snippets/SnippetGame.h"
#include "support/Ui.h"

namespace Brackenmill::GameTemplate::Snippets {
namespace {

using namespace testing;
using engine::FindObject;
using support::ShownTexts;

class TemplateRunner : public Test {
protected:
    // The member app is constructed before this body runs, although it is declared last, so the
    // engine is there to be configured.
    TemplateRunner() {
        engine::App().SetDrawsFrames(false);
        app.LoadScene("gallery/template-runner");
        app.Run(2);
    }

    static State Now() { return GameManager::Instance()->GetState(); }
    static Data& Record() { return *GameManager::Instance()->data; }

    // The time after the tap lets panels and levels follow. Pass more where something slower has
    // to appear, or be shown not to.
    void Tap(std::string_view button, float seconds = 0.3f) {
        support::Tap(app, button);
        app.Run(seconds);
    }
    void SetLevel(int level) {
        GameManager::SetCurrentLevel(level);
        app.Step(2);
    }
    void RunToTheWin() {
        app.Tap({540, 900});
        // A failed ASSERT leaves this helper only, and the calling test goes on, so its later
        // checks can fail as a consequence.
        ASSERT_TRUE(app.RunUntil([] { return Now() == State::WIN; }, 15));
        app.Run(2);
    }

    support::TestApp app{RegisterShipped};
};

TEST_F(TemplateRunner, ItRunsBothLevelsCollectingEachCoinAndWinningOnce) {
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"LEVEL 1", "TAP TO RUN"}));
    RunToTheWin();
    EXPECT_EQ(Record().level, 1);
    EXPECT_EQ(Record().coins, 4 * 10 + 100);
    EXPECT_TRUE(FindObject("Confetti"));
    EXPECT_THAT(support::ClippedLabels(), IsEmpty());

    Tap("Next");
    EXPECT_THAT(ShownTexts(), Contains("LEVEL 2"));
    EXPECT_TRUE(FindObject("Plaza"));
    RunToTheWin();
    Tap("Next");
    // The recorded level is now 2, and 2 mod 2 is 0, the first level. The single child below shows
    // that the earlier levels were removed.
    EXPECT_FALSE(FindObject("Plaza")) << "the levels come round again";
    EXPECT_EQ(FindObject("Levels")->ChildCount(), 1);
}

TEST_F(TemplateRunner, DragsSlideThePawnWithinItsLimitsOrTurnTheRunner) {
    app.Press({200, 900});
    app.MoveTo({700, 900});
    app.MoveTo({900, 900});
    EXPECT_FLOAT_EQ(FindObject("Pawn")->LocalPosition().x, 2);
    app.MoveTo({800, 900});
    // The drag of 700 pixels was cut off at 2, and moving back by 100 takes off 1 at once. Were
    // the excess kept, the pawn would still stand at its limit.
    EXPECT_NEAR(FindObject("Pawn")->LocalPosition().x, 1, 1e-3f);
    app.Release();

    SetLevel(2);
    app.Press({200, 900});
    app.MoveTo({300, 900});
    // The same 100 pixels turn the runner here, by about 21.67 degrees.
    EXPECT_NEAR(FindObject("Runner")->EulerAngles().y, 1300.0f / 60, 0.01f);
}

TEST_F(TemplateRunner, ARunnerWithoutAPathWinsAtOnceAndOnlyOnce) {
    const auto runner = engine::FindComponent<RunnerTemplate::RunnerBehaviour>();
    runner->SetPath(nullptr);
    // The path is cleared before copying, so the copy starts without one. The original is then
    // removed, leaving one runner to answer the tap.
    auto& pathless = engine::Instantiate(*runner);
    engine::DestroyNow(runner->Object());
    app.Step();
    app.Tap({540, 900});
    EXPECT_EQ(Now(), State::WIN);
    // A second arrival must not count as another win, so the level stays at 1.
    pathless.FinishLineReached();
    EXPECT_EQ(Record().level, 1);
}

TEST_F(TemplateRunner, CoinsAndTheFinishLineAreForTheTemplatesRunnerOnly) {
    // One has just the layer and a trigger collider; the other is the template's runner with its
    // behaviour exchanged for the game's own.
    const std::string_view strangers[] = {
        "{layer: Character, CapsuleCollider: {isTrigger: true, center: [0, 0.8, 0], radius: 0.4, height: 1.6}}",
        "{base: gallery/template_runner/runner, remove: [RunnerTemplate.RunnerBehaviour],"
        " RunnerBehaviour: {m_Animator: ./Pawn, m_RunnerPawn: ./Pawn}}",
    };
    for (const std::string_view yaml : strangers) {
        engine::SceneObject& stranger = app.Spawn(yaml);
        for (const float z : {7.0f, 60.0f}) {
            stranger.SetPosition({0, 0, z});
            // The stranger is placed there, not walked, and needs steps for contacts to be
            // noticed.
            app.Step(2);
        }
        engine::DestroyNow(stranger);
    }
    EXPECT_EQ(Record().coins, 0);
    EXPECT_FALSE(FindObject("Confetti"));
    EXPECT_EQ(Now(), State::MENU);
}

TEST_F(TemplateRunner, LevelNumbersAtEitherEndStillBuildALevel) {
    // The game's own limit: the last level that a record holds is played again and again.
    SetLevel(std::numeric_limits<int>::max());
    EXPECT_EQ(Record().level, 1'000'000'000);
    RunToTheWin();
    EXPECT_EQ(Record().level, 1'000'000'000);
    Tap("Next");
    EXPECT_THAT(ShownTexts(), Contains("LEVEL 1000000001"));

    // Written directly, past the limit that SetCurrentLevel applies. The remainder in C++ would be
    // -1 here, so it has to be wrapped to 1 to pick a level.
    Record().level = -3;  // As a stored record may have it.
    GameManager::Instance()->InMenu();
    app.Step(2);
    EXPECT_TRUE(FindObject("Plaza")) << "the second level, since -3 mod 2 is 1";
}

TEST_F(TemplateRunner, ALossRebuildsTheLevelAndTheSettingsKeepIt) {
    app.Tap({540, 900});
    app.Run(0.3f);
    // This handle turns false when the retry destroys the runner. The one taken later must stay
    // valid, since opening the settings may not rebuild the level.
    const auto lostRunner = FindObject("Runner");
    Tap("GiveUp");
    Tap("Retry");
    EXPECT_FALSE(lostRunner);
    EXPECT_EQ(Record().level, 0);

    // So soon after the menu came that its hiding of the settings is still pending.
    const auto runner = FindObject("Runner");
    Tap("OpenSettings", 1);
    Tap("Sound");
    EXPECT_FALSE(Record().sounds);
    EXPECT_TRUE(FindObject("Sound/Off"));
    Tap("Done", 1);
    EXPECT_EQ(Now(), State::MENU);
    EXPECT_TRUE(runner);
    EXPECT_FALSE(FindObject("Settings"));
}

TEST_F(TemplateRunner, PastTheFirstLevelsAnInterstitialHoldsTheNextStart) {
    SetLevel(2);
    RunToTheWin();
    Tap("Next", 1.5f);
    EXPECT_FALSE(FindObject("InterstitialAd")) << "the level reached is the last without one";

    SetLevel(3);
    RunToTheWin();
    Tap("Next");
    // The interstitial is due but not yet on screen, and a tap in this interval must not start a
    // run that it would then interrupt.
    app.Tap({540, 900});
    EXPECT_EQ(Now(), State::MENU);

    app.Run(1);
    ASSERT_TRUE(FindObject("InterstitialAd"));
    ASSERT_TRUE(app.RunUntil([] { return !FindObject("InterstitialAd"); }));
    app.Run(0.5f);
    app.Tap({540, 900});
    EXPECT_EQ(Now(), State::INGAME);
}

}  // namespace
}  // namespace Brackenmill::GameTemplate::Snippets

namespace sablewing::QXJ {
namespace {

// The game's copy of the runner stands in for the game's own character, neck and all.
TEST(GameCopyRunner, WinsTheGamesLevelWithoutTheGamesCharacter) {
    support::TestApp app(RegisterShipped);
    engine::App().SetDrawsFrames(false);
    app.AddFile("scenes/copy.yaml", R"(
children:
  - {name: Toolkit, base: gallery/common/toolkit}
  - name: Game
    StateManager:
    GameManager: {gameType: {m_name: Copy}}
    HapticsManager:
  - {name: Library, base: templates/game/library}
  - name: Runner
    base: gallery/template_runner/runner
    remove: [RunnerTemplate.RunnerBehaviour]
    RunnerBehaviour: {m_ControlType: TRANSLATION_CONTROL, m_Animator: ./Pawn, m_RunnerPawn: ./Pawn}
)");
    app.LoadScene("scenes/copy");
    app.Run(1);
    // Started directly, as no tap is made in this scene.
    GameManager::Instance()->InGame();
    app.Step();  // With no path to follow, it is at the end at once.
    EXPECT_EQ(GameManager::Instance()->GetState(), State::WIN);
    EXPECT_EQ(GameManager::Instance()->data->level, 1);
}

}  // namespace
}  // namespace sablewing::QXJ
