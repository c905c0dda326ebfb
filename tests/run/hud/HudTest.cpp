#include <gmock/gmock.h>

#include "presentation/tweening/DOTweener.h"
#include "run/Stage.h"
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
    stage.Neck().AddRingNeck(13, false);
    stage.Neck().TryRemoveRingNeck(2, false);
    stage.Neck().TryRemoveRingNeck(4, true);
    stage.Step(2);
    EXPECT_THAT(support::ShownTexts(),
                testing::AllOf(Contains("12"), Contains("+13"), Contains("-2"), testing::Not(Contains("-4"))));
}

TEST(RingCount, CanBeShownWhileThereIsNoRunner) {
    Stage stage;
    engine::SceneObject& counter = engine::FindComponent<RingCount>(engine::Search::IncludeInactive)->Object();
    engine::DestroyNow(stage.Runner().Object());
    ASSERT_FALSE(CharacterNeckController::Instance());
    counter.SetParent(nullptr);  // Out from under its hidden canvas.
    ASSERT_TRUE(counter.ActiveInHierarchy());
    counter.SetActive(false);
    EXPECT_THAT(stage.TakeErrors(), testing::IsEmpty());
}

TEST(SkipButton, SpinsWhileNoVideoIsReadyButOnlyOnScreen) {
    Stage stage;
    stage.Go();
    GameManager::Instance()->Lose();
    const SkipButton& button = *engine::FindComponent<SkipButton>(engine::Search::IncludeInactive);
    ASSERT_TRUE(stage.RunUntil([&] { return button.Object().ActiveInHierarchy(); }));
    for (const auto& [isOnScreen, isReady] : {std::pair(true, false), {true, true}, {false, false}}) {
        button.Object().Parent()->SetActive(isOnScreen);
        button.m_RewardedAdButton->OnRewardedAdStatusChanged.Raise(isReady);
        EXPECT_EQ(button.m_ClaimAds->ActiveSelf(), isReady);
        EXPECT_EQ(button.m_NoClaimAds->ActiveSelf(), !isReady);
        EXPECT_EQ(button.m_Loading->IsPlaying(), isOnScreen && !isReady);
    }
}

}  // namespace
}  // namespace sablewing::QXJ
