/*
 * Runs the character along a stage and checks how it advances, steers, falls, crosses a swimming
 * pool and rides a zipline. Most tests build a Stage, optionally with a brick, call Go to start
 * the run, move on with Run, Step or RunTo, and then read the feet, head, camera and game state.
 * The run has to be started before distances or losses mean anything. Several tests repeat an
 * event on purpose to show that it acts once.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "run/Stage.h"
#include "run/camera/CameraManager.h"
#include "run/character/MoveLateral.h"
#include "run/character/Zipline.h"
#include "run/elements/PhysicTrigger.h"
#include "run/fever/FeverMode.h"

namespace sablewing::QXJ {
namespace {

using engine::Vec2;

constexpr std::string_view POOL = "{name: Pool, base: templates/bricks/pool, position: [0, 0, 10]}";
constexpr std::string_view ZIPLINE = "{name: Zipline, base: templates/bricks/zipline, position: [0, 0, 10]}";

// Turns fractions of the screen into pixels. The size is read at the call, so the Stage with the
// wanted screen has to exist already.
Vec2 OnScreen(float x, float y) {
    return Vec2(engine::Screen::Size()) * Vec2(x, y);
}

/// Counts the losses from now on.
struct Losses : engine::Trackable {
    // Subscribes to the StateManager instance, so a Stage must be up before this is built. Losses
    // before that moment are not counted.
    Losses() {
        StateManager::Instance()->UpdateStateChange.Subscribe(this, [this](State s) { count += s == State::LOSE; });
    }
    int count = 0;
};

// Distance per frame times the frame rate has to equal the forward speed at 30, 60 and 144 frames
// a second. Camera and head must keep level with the feet on each of those frames.
TEST(Runner, AdvancesEvenlyAtAnyFrameRate) {
    Stage stage;
    for (int rate : {30, 60, 144}) {
        stage.Device().clock->frameTime = 1.0 / rate;
        stage.Retry();
        stage.Go();
        // The first second is left out, so the measured frames show the steady run.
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
        // One world unit to the right measured in pixels, by projecting two points a unit apart. A
        // drag of that length is therefore the same move in both window sizes.
        const float pixelsToUnit =
            camera.WorldToScreenPoint(stage.Feet() + engine::RIGHT).x - camera.WorldToScreenPoint(stage.Feet()).x;
        const Vec2 start = OnScreen(0.4f, 0.3f);
        stage.Press(start);
        stage.MoveTo(start + Vec2(pixelsToUnit, 0));
        // A drag worth one unit moves the feet by m_Multiplier units straight away, while the head
        // still trails by more than 0.1.
        EXPECT_NEAR(stage.Feet().x, stage.Runner().m_MoveLateral->m_Multiplier, 0.02f);
        EXPECT_LT(stage.HeadObject().Position().x, stage.Feet().x - 0.1f);

        // The finger goes to the screen's right edge, far enough to bring the feet to exactly 2,
        // and within a second the head has caught up.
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
    // Triggered in mid-bump, this fall has to be ignored: the runner lands at height 0 and runs on
    // to z = 60.
    stage.Runner().TriggerFall();
    ASSERT_TRUE(stage.RunTo(60));
    EXPECT_NEAR(stage.Feet().y, 0, 1e-4);

    stage.Runner().TriggerFall();
    const float cameraZ = CameraManager::Instance()->Object().Position().z;
    // Stops 0.1 seconds before the loss is due, so the repeated fall and the water both arrive
    // while the first fall is pending. Neither may bring a second loss.
    stage.Run(stage.Runner().m_SuicideLoseDelay - 0.1f);
    stage.Runner().TriggerFall();
    EXPECT_FALSE(stage.Runner().OnHeadIsInsideWater());
    EXPECT_EQ(losses.count, 0);
    stage.Run(3);
    EXPECT_EQ(losses.count, 1);
    EXPECT_LT(stage.Feet().y, -10);
    // The camera stays where it was when the fall began, while the feet drop below -10.
    EXPECT_EQ(CameraManager::Instance()->Object().Position().z, cameraZ);
}

TEST(SwimmingPool, TakesTheTenRingsThatItsSignAsksFor) {
    Stage stage(POOL);
    for (int rings : {9, 10}) {
        stage.Retry();
        // Built anew after each Retry, so the count belongs to this attempt alone.
        Losses losses;
        stage.SetRings(rings);
        stage.Go();
        stage.Run(4.5f);
        EXPECT_EQ(losses.count, rings < 10 ? 1 : 0);
        // With 9 rings the runner ends on the bottom at -3.3, with 10 it is back at ground height.
        EXPECT_NEAR(stage.Feet().y, rings < 10 ? -3.3f : 0, 1e-3);
    }
}

TEST(SwimmingPool, SparesARunnerOnlyWhileItsFeverLasts) {
    Stage stage(POOL);
    stage.Go();
    stage.Runner().FeverMode().StartFeverMode();
    ASSERT_TRUE(stage.RunTo(30));
    EXPECT_EQ(stage.CurrentState(), State::INGAME);
    // At z = 30 the runner is still within reach of the pool, so one frame without fever is enough
    // to lose.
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

    // Raises the entry trigger a second time in mid-ride. Together with the new rings and the drag
    // it must not start another ride, as the list of exactly true, false shows below.
    zipline.m_TriggerEnter->TriggerEnter.Raise(*stage.Runner().m_CapsuleCollider);
    stage.Neck().AddRingNeck(2, false);
    stage.Drag(OnScreen(0.1f, 0.3f), OnScreen(0.9f, 0.3f));
    stage.Run(0.6f);
    // During the ride the head hangs from the anchor, and the long drag has tilted it to its
    // limit.
    EXPECT_EQ(stage.HeadObject().Parent(), zipline.m_Anchor);
    EXPECT_NEAR(zipline.m_Anchor->EulerAngles().z, zipline.m_LimitRotationAngle, 0.01f);
    EXPECT_GT(stage.Feet().x, 2);

    ASSERT_TRUE(stage.RunTo(85));
    EXPECT_THAT(rides, testing::ElementsAre(true, false));
    // Vec2 keeps x and y, so this asks for the middle of the track at ground height.
    EXPECT_NEAR(glm::length(Vec2(stage.Feet())), 0, 1e-3);
    EXPECT_TRUE(Stage::IsWhole(stage.Neck()));
    EXPECT_LT(engine::Angle(stage.HeadObject().Up(), engine::UP), 0.5f);
    EXPECT_EQ(CameraManager::Instance()->Camera().Object().Parent().Get(), &CameraManager::Instance()->Object());
}

// m_MoveFactor pixels make one degree of tilt, the same on both screen sizes. The drags add up, so
// their order matters: 3 degrees, then 5 back, gives -2.
TEST(Zipline, TiltsByTheDragInPixelsWhateverTheScreen) {
    for (const engine::Vec2i& screen : {engine::Vec2i{1080, 1920}, {540, 960}}) {
        SCOPED_TRACE(screen.y);
        Stage stage(ZIPLINE, {.screenSize = screen});
        Zipline& zipline = *engine::FindComponent<Zipline>();
        const float limit = zipline.m_LimitRotationAngle;
        const auto tiltAfter = [&](float drag) {
            zipline.Move({drag, 0});
            stage.Step();
            // Maps an angle from 0 to 360 onto -180 to 180, so that 358 reads as -2.
            return engine::Repeat(zipline.m_Anchor->Parent()->EulerAngles().z + 180, 360) - 180;
        };
        stage.Go();
        ASSERT_TRUE(stage.RunTo(26));
        zipline.m_TriggerEnter->TriggerEnter.Raise(*stage.Runner().m_CapsuleCollider);
        stage.Run(0.6f);

        EXPECT_NEAR(tiltAfter(zipline.m_MoveFactor * 3), 3, 0.01f);
        EXPECT_NEAR(tiltAfter(-zipline.m_MoveFactor * 5), -2, 0.01f);
        EXPECT_NEAR(tiltAfter(zipline.m_MoveFactor * (limit + 40)), limit, 0.01f);
        // The 40 degrees beyond the limit were dropped, not stored, so one degree back shows at
        // once as limit - 1.
        EXPECT_NEAR(tiltAfter(-zipline.m_MoveFactor), limit - 1, 0.01f);
    }
}

}  // namespace
}  // namespace sablewing::QXJ
