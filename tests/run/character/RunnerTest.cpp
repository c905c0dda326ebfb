#include <gmock/gmock.h>

#include "Stage.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "presentation/tweening/DOTweener.h"
#include "run/camera/CameraManager.h"
#include "run/character/MoveLateral.h"
#include "run/character/Zipline.h"
#include "run/elements/PhysicTrigger.h"
#include "run/fever/FeverGauge.h"
#include "run/fever/FeverMode.h"
#include "run/hud/RingCount.h"
#include "run/hud/SkipButton.h"
#include "services/widgets/RewardedAdButton.h"
#include "support/Ui.h"

namespace sablewing::QXJ {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr std::string_view POOL = "{name: Pool, base: templates/bricks/pool, position: [0, 0, 10]}";
constexpr std::string_view ZIPLINE = "{name: Zipline, base: templates/bricks/zipline, position: [0, 0, 10]}";

Vec2 OnScreen(float x, float y) {
    return Vec2(engine::Screen::Size()) * Vec2(x, y);
}

/// Counts the losses from now on.
struct Losses : engine::Trackable {
    Losses() {
        StateManager::Instance()->UpdateStateChange.Subscribe(this, [this](State s) { count += s == State::LOSE; });
    }
    int count = 0;
};

TEST(Runner, AdvancesEvenlyAtAnyFrameRate) {
    Stage stage;
    for (int rate : {30, 60, 144}) {
        stage.Device().clock->frameTime = 1.0 / rate;
        stage.Retry();
        stage.Go();
        stage.Run(1);
        for (int frame = 0; frame < 20; ++frame) {
            const float before = stage.Feet().z;
            stage.Step();
            ASSERT_NEAR((stage.Feet().z - before) * rate, Library::Instance()->m_PlayerForwardSpeed, 0.01f) << rate;
            ASSERT_FLOAT_EQ(CameraManager::Instance()->Object().Position().z, stage.Feet().z);
            ASSERT_NEAR(stage.HeadObject().Position().z, stage.Feet().z, 1e-3);
        }
    }
}

TEST(Runner, FollowsTheFingerAtOnceInAnyWindowAndStopsAtTheEdge) {
    for (engine::Vec2i size : {engine::Vec2i(360, 640), engine::Vec2i(1536, 2048)}) {
        Stage stage("", {.screenSize = size});
        stage.Go();
        const engine::Camera& camera = CameraManager::Instance()->Camera();
        const float pixelsToUnit =
            camera.WorldToScreenPoint(stage.Feet() + engine::RIGHT).x - camera.WorldToScreenPoint(stage.Feet()).x;
        const Vec2 start = OnScreen(0.4f, 0.3f);
        stage.Press(start);
        stage.MoveTo(start + Vec2(pixelsToUnit, 0));
        EXPECT_NEAR(stage.Feet().x, stage.Runner().m_MoveLateral->m_Multiplier, 0.02f);
        EXPECT_LT(stage.HeadObject().Position().x, stage.Feet().x - 0.1f);

        stage.MoveTo(OnScreen(1, 0.3f));
        stage.Run(1);
        EXPECT_EQ(stage.Feet().x, 2);
        EXPECT_NEAR(stage.HeadObject().Position().x, 2, 0.01f);
    }
}

TEST(Runner, FallsAndLosesOnceButNotDuringABump) {
    Stage stage("{name: Landing, position: [0, 0, 30]}");
    Losses losses;
    stage.Go();
    stage.Run(1);
    stage.Runner().Bump(*engine::FindObject("Landing"));
    stage.Run(0.3f);
    EXPECT_GT(stage.Feet().y, 1);
    stage.Runner().TriggerFall();
    ASSERT_TRUE(stage.RunTo(60));
    EXPECT_NEAR(stage.Feet().y, 0, 1e-4);

    stage.Runner().TriggerFall();
    const float cameraZ = CameraManager::Instance()->Object().Position().z;
    stage.Run(stage.Runner().m_SuicideLoseDelay - 0.1f);
    stage.Runner().TriggerFall();
    EXPECT_FALSE(stage.Runner().OnHeadIsInsideWater());
    EXPECT_EQ(losses.count, 0);
    stage.Run(3);
    EXPECT_EQ(losses.count, 1);
    EXPECT_LT(stage.Feet().y, -10);
    EXPECT_EQ(CameraManager::Instance()->Object().Position().z, cameraZ);
}

TEST(SwimmingPool, TakesTheTenRingsThatItsSignAsksFor) {
    Stage stage(POOL);
    for (int rings : {9, 10}) {
        stage.Retry();
        Losses losses;
        stage.SetRings(rings);
        stage.Go();
        stage.Run(4.5f);
        EXPECT_EQ(losses.count, rings < 10 ? 1 : 0);
        EXPECT_NEAR(stage.Feet().y, rings < 10 ? -3.3f : 0, 1e-3);
    }
}

TEST(SwimmingPool, SparesARunnerOnlyWhileItsFeverLasts) {
    Stage stage(POOL);
    stage.Go();
    stage.Runner().FeverMode().StartFeverMode();
    ASSERT_TRUE(stage.RunTo(30));
    EXPECT_EQ(stage.CurrentState(), State::INGAME);
    stage.Runner().FeverMode().StopFeverMode();
    stage.Step();
    EXPECT_EQ(stage.CurrentState(), State::LOSE);
}

TEST(Zipline, CarriesTheRunnerAcrossOnceWhateverHappensOnTheWay) {
    Stage stage(ZIPLINE);
    std::vector<bool> rides;
    Zipline::OnTrigger.Subscribe(stage.session, [&](bool riding) { rides.push_back(riding); });
    const Zipline& zipline = *engine::FindComponent<Zipline>();
    stage.SetRings(20);
    stage.Go();
    ASSERT_TRUE(stage.RunTo(26));

    zipline.m_TriggerEnter->TriggerEnter.Raise(*stage.Runner().m_CapsuleCollider);
    stage.Neck().AddRingNeck(2, false);
    stage.Drag(OnScreen(0.1f, 0.3f), OnScreen(0.9f, 0.3f));
    stage.Run(0.6f);
    EXPECT_EQ(stage.HeadObject().Parent(), zipline.m_Anchor);
    EXPECT_NEAR(zipline.m_Anchor->EulerAngles().z, zipline.m_LimitRotationAngle, 0.01f);
    EXPECT_GT(stage.Feet().x, 2);

    ASSERT_TRUE(stage.RunTo(85));
    EXPECT_THAT(rides, testing::ElementsAre(true, false));
    EXPECT_NEAR(glm::length(Vec2(stage.Feet())), 0, 1e-3);
    EXPECT_TRUE(Stage::IsWhole(stage.Neck()));
    EXPECT_LT(engine::Angle(stage.HeadObject().Up(), engine::UP), 0.5f);
    EXPECT_EQ(CameraManager::Instance()->Camera().Object().Parent().Get(), &CameraManager::Instance()->Object());
}

TEST(Fever, StartsWhenOneMoreRingWouldOverflowAndRunsItsTime) {
    Stage stage;
    FeverGauge& gauge = *engine::FindComponent<FeverGauge>(engine::Search::IncludeInactive);
    gauge.m_IncrementalValue = 0.1f;
    gauge.m_DecreaseValue = 0.25f;
    stage.Go();
    stage.Neck().AddRingNeck(6, false);
    stage.Neck().TryRemoveRingNeck(4, true);
    EXPECT_NEAR(gauge.m_ValueImage->FillAmount(), 0.35f, 1e-5);
    stage.Run(1);
    EXPECT_NEAR(gauge.m_ValueImage->FillAmount(), 0.35f - 1 / gauge.m_NoFeverDecreaseDuration, 1e-3);

    stage.Neck().AddRingNeck(30, false);
    EXPECT_FALSE(stage.Runner().InFeverMode());
    stage.Neck().AddRingNeck(1, false);
    EXPECT_EQ(engine::RenderSettings::Current().fogColor, EnvironmentalChanger::Instance()->m_FogFeverColor);
    stage.Run(gauge.m_FeverDecreaseDuration - 0.1f);
    EXPECT_TRUE(stage.Runner().InFeverMode());
    stage.Run(0.2f + EnvironmentalChanger::Instance()->ChangeToDefaultDuration());
    EXPECT_FALSE(stage.Runner().InFeverMode());
    EXPECT_EQ(engine::RenderSettings::Current().fogColor, EnvironmentalChanger::Instance()->m_FogDefaultColor);
}

TEST(Fever, DoesNotOutliveALostRun) {
    Stage stage;
    FeverGauge& gauge = *engine::FindComponent<FeverGauge>(engine::Search::IncludeInactive);
    stage.Go();
    gauge.FeverMode();
    GameManager::Instance()->Lose();
    stage.Step();
    stage.Retry();
    stage.Go();

    const engine::Color pulse = Library::Instance()->m_FeverMaterial->GetColor();
    stage.Neck().AddRingNeck(3, false);
    stage.Step();
    EXPECT_NEAR(gauge.m_ValueImage->FillAmount(), 3 * gauge.m_IncrementalValue, 0.01f);
    EXPECT_EQ(Library::Instance()->m_FeverMaterial->GetColor(), pulse);
}

TEST(Environment, ABonusLevelReturnsFromFeverToItsOwnColours) {
    Stage stage;
    const EnvironmentalChanger& colors = *EnvironmentalChanger::Instance();
    GameManager::SetCurrentLevel(5);
    stage.Run(0.2f);
    stage.Runner().FeverMode().StartFeverMode();
    EXPECT_EQ(colors.m_RailMaterial->GetColor(), colors.m_RailFeverColor);
    stage.Runner().FeverMode().StopFeverMode();
    stage.Run(colors.ChangeToDefaultDuration() + 0.1f);
    EXPECT_EQ(colors.m_RailMaterial->GetColor(), colors.m_RailBonusColor);
    EXPECT_EQ(CameraManager::Instance()->Camera().m_Background, colors.m_EnvironmentBonusColor);
}

TEST(Camera, KeepsTheWholeNeckAndTwoSecondsOfTrackInView) {
    for (engine::Vec2i size : {engine::Vec2i(900, 1200), engine::Vec2i(900, 2100)}) {
        Stage stage("", {.screenSize = size});
        for (int rings : {0, 5, 15, 30, 45, 60}) {
            stage.SetRings(rings);
            stage.Run(2);
            const Vec3 hat = stage.HeadObject().Position() + engine::UP;
            for (Vec3 point : {Vec3(-2, 0, 0), Vec3(2, 0, 0), Vec3(-2, 0, 30), Vec3(2, 0, 30), hat}) {
                const Vec2 at = Vec2(CameraManager::Instance()->Camera().WorldToScreenPoint(point)) / Vec2(size);
                // The banner takes the foot of the screen, and the counters its top.
                EXPECT_TRUE(at.x > 0 && at.x < 1 && at.y > 0.1f && at.y < 0.85f)
                    << rings << ": " << at.x << ", " << at.y;
            }
        }
    }
}

TEST(Camera, WidensOnItsWayToTheEndViewAndThenOnlyBacksAway) {
    Stage stage;
    CameraManager& rig = *CameraManager::Instance();
    rig.m_EndLevelTransform->SetLocalPosition({0, 0, -5});
    rig.m_FOVOffset = 3;
    const float fieldOfView = rig.Camera().m_FieldOfView;
    CameraManager::OnEndLevelTransitionStart.Clear();  // This level has no finish for the multiplier to land on.
    rig.TriggerEndLevelCamera();
    rig.ChangeCameraHeight(100, false);
    rig.ChangeCameraHeight(100, false);
    stage.Run(2);
    EXPECT_EQ(rig.Camera().m_FieldOfView, fieldOfView + 6);

    rig.ChangeCameraHeight(10, true);
    rig.SetEndLevelCameraPositionAndDepth(7, 4);
    stage.Run(2);
    EXPECT_NEAR(glm::distance(rig.Camera().Object().Position(), Vec3(21.875f, 8.9375f, 2)), 0, 1e-4);
}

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
