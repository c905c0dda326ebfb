/*
 * Checks what the HUD shows in answer to changes of the neck, the runner and the state of the
 * game. Rings are added and removed through the neck on a Stage, and after a few frames the tests
 * look for the counter and the floating texts by their wording or place. The skip button is driven
 * by raising the ad status event directly. Frames have to pass between a change of rings and the
 * look at the labels.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "presentation/tweening/DOTweener.h"
#include "run/Stage.h"
#include "run/camera/CameraManager.h"
#include "run/character/MoveLateral.h"
#include "run/hud/RingCount.h"
#include "run/hud/SkipButton.h"
#include "services/widgets/RewardedAdButton.h"
#include "support/Ui.h"

namespace sablewing::QXJ {
namespace {

TEST(RingCount, ShowsTheCountAndFloatsAllButTheLossesToObstacles) {
    using testing::Contains;
    Stage stage;
    stage.Go();
    // The counter's 12 follows from a start with 5 rings: 5 + 13 - 2 - 4. The true flag marks the
    // loss of 4 as one to an obstacle, which lowers the count but floats no text.
    stage.Neck().AddRingNeck(13, false);
    stage.Neck().TryRemoveRingNeck(2, false);
    stage.Neck().TryRemoveRingNeck(4, true);
    stage.Step(2);
    EXPECT_THAT(support::ShownTexts(),
                testing::AllOf(Contains("12"), Contains("+13"), Contains("-2"), testing::Not(Contains("-4"))));
}

// The neck reports an emptying as no change at all; the text must still say what was lost, and a loss of
// nothing must float no "0".
TEST(RingCount, FloatsWhatAnEmptiedNeckHeld) {
    using testing::Contains;
    Stage stage;
    stage.Go();
    stage.Neck().AddRingNeck(3, false);
    const int held = stage.Neck().RingCount();
    // Asks for two more than the neck holds, so the text has to name the rings really lost and not
    // those asked for. The next call then finds an empty neck.
    stage.Neck().TryRemoveRingNeck(held + 2, false);
    stage.Neck().TryRemoveRingNeck(2, false);
    stage.Step(2);
    const auto texts = support::ShownTexts();
    EXPECT_THAT(texts, Contains(fmt::format("-{}", held)));
    EXPECT_THAT(texts, testing::Not(Contains(fmt::format("-{}", held + 2))));
    EXPECT_EQ(std::ranges::count(texts, "0"), 2) << "only the counter and the coins read 0";
}

// A row of wrong rings costs one ring each in the same moment: scattered, their texts garble each other.
TEST(RingCount, FloatsTheLossesOfOneMomentAsOne) {
    Stage stage;
    stage.Go();
    stage.Neck().AddRingNeck(6, false);
    // No frame passes between the three removals, which makes them one moment.
    for (int ring = 0; ring < 3; ++ring) stage.Neck().TryRemoveRingNeck(1, false);
    stage.Step(3);
    std::vector<engine::Vec3> places;
    for (const auto& label : engine::FindComponents<engine::Label>()) {
        if (label->Text() == "-1") places.push_back(label->Object().Position());
    }
    // Three labels still exist; lying exactly on one another, they read as a single "-1".
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
}

// A gain must read as the runner's own, however long its neck and in whichever lane it runs.
TEST(RingCount, FloatsTheGainsUpBesideTheHead) {
    for (const auto& [rings, lane] : {std::pair(5, -2.0f), {45, 0.0f}, {60, 2.0f}}) {
        SCOPED_TRACE(fmt::format("{} rings, at {}", rings, lane));
        // The screen is 900 wide, and both axes are divided by 900 below, so the distances are
        // fractions of the screen's width.
        Stage stage("", {.screenSize = {900, 1600}});
        stage.Go();
        stage.SetRings(rings);
        stage.Runner().m_MoveLateral->SetTargetLateralPos(lane, 0.2f);
        // Lets the sideways move and the camera settle before the gain is floated.
        stage.Run(1.5f);
        stage.Neck().AddRingNeck(3, false);
        const engine::Camera& camera = CameraManager::Instance()->Camera();
        // A gain lives about a third of a second.
        for (int frame = 0; frame < 18; ++frame) {
            stage.Step(1);
            const auto labels = engine::FindComponents<engine::Label>();
            const auto gain = std::ranges::find_if(labels, [](const auto& label) { return label->Text() == "+3"; });
            ASSERT_NE(gain, labels.end()) << "frame " << frame;
            const engine::Vec2 head = engine::Vec2(camera.WorldToScreenPoint(stage.HeadObject().Position())) / 900.0f;
            const engine::Vec2 text = engine::Vec2((*gain)->Object().Position()) / 900.0f;
            // The text may lie 0.02 to 0.10 of the width right of the head, which is 18 to 90
            // pixels.
            EXPECT_NEAR(text.x, head.x + 0.06f, 0.04f) << "frame " << frame;
            // Height is compared only at the start, since the text then rises away from the head.
            if (frame == 0) {
                EXPECT_NEAR(text.y, head.y, 0.05f);
            }
        }
    }
}

TEST(RingCount, CanBeShownWhileThereIsNoRunner) {
    Stage stage;
    // Found before the runner is destroyed, and with inactive objects included because its canvas
    // is hidden.
    engine::SceneObject& counter = engine::FindComponent<RingCount>(engine::Search::IncludeInactive)->Object();
    engine::DestroyNow(stage.Runner().Object());
    ASSERT_FALSE(CharacterNeckController::Instance());
    counter.SetParent(nullptr);  // Out from under its hidden canvas.
    ASSERT_TRUE(counter.ActiveInHierarchy());
    // Leaving the canvas switched the counter on and this switches it off, both without a neck to
    // ask; either may log an error.
    counter.SetActive(false);
    EXPECT_THAT(stage.TakeErrors(), testing::IsEmpty());
}

TEST(SkipButton, SpinsWhileNoVideoIsReadyButOnlyOnScreen) {
    Stage stage;
    stage.Go();
    GameManager::Instance()->Lose();
    const SkipButton& button = *engine::FindComponent<SkipButton>(engine::Search::IncludeInactive);
    ASSERT_TRUE(stage.RunUntil([&] { return button.Object().ActiveInHierarchy(); }));
    // The last row comes after a ready one, when the spinner stands still: news that no video is
    // ready must not start it off screen.
    for (const auto& [isOnScreen, isReady] : {std::pair(true, false), {true, true}, {false, false}}) {
        // Switches the parent, so the button's own flag stays as it was. That is why the icons
        // below are checked by ActiveSelf.
        button.Object().Parent()->SetActive(isOnScreen);
        button.m_RewardedAdButton->OnRewardedAdStatusChanged.Raise(isReady);
        EXPECT_EQ(button.m_ClaimAds->ActiveSelf(), isReady);
        EXPECT_EQ(button.m_NoClaimAds->ActiveSelf(), !isReady);
        EXPECT_EQ(button.m_Loading->IsPlaying(), isOnScreen && !isReady);
    }
}

}  // namespace
}  // namespace sablewing::QXJ
