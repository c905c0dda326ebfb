/*
 * Checks how the runner and the camera move over simulated time: each test sets a motion going,
 * runs the clock and compares the speed, angle or position reached. The runner's tests play a
 * Stage started with Go, while the others spawn a small object from YAML in a bare app.
 */
#include <gmock/gmock.h>

#include "run/Stage.h"
#include "run/camera/CameraTravelling.h"
#include "run/character/LockRotation.h"
#include "run/character/MoveForward.h"
#include "run/character/MoveLateral.h"

namespace sablewing::QXJ {
namespace {

using engine::Vec3;

TEST(MoveForward, EasesToFullSpeedAndBackToItAfterABoost) {
    Stage stage;
    MoveForward& mover = stage.Runner().MoveForward();
    const float full = Library::Instance()->m_PlayerForwardSpeed;
    stage.Go();
    stage.Run(mover.m_ChangeForwardSpeedDuration / 2);
    EXPECT_NEAR(stage.Runner().ForwardSpeed(), 0.5f, 0.1f);
    stage.Run(mover.m_ChangeForwardSpeedDuration);
    EXPECT_EQ(mover.CurrentForwardSpeed(), full);

    mover.SetForwardSpeedByAnim(full * 2, 0.5f);
    stage.Run(0.5f);
    EXPECT_NEAR(mover.CurrentForwardSpeed(), full * 2, 1);
    // Nothing calls the mover again after the boost, so it must ease back by itself; the extra 0.1
    // s lets the exact comparison hold.
    stage.Run(mover.m_ChangeForwardSpeedDuration + 0.1f);
    EXPECT_EQ(mover.CurrentForwardSpeed(), full);
}

TEST(MoveLateral, ANarrowingClampPullsTheRunnerInAndAStopForgetsItsTarget) {
    Stage stage;
    MoveLateral& mover = *stage.Runner().m_MoveLateral;
    stage.Go();
    // So far a target leaves the clamp alone to decide where the runner stands: 1, then 2 once
    // reset, with no second Move.
    mover.Move({10000, 0});
    mover.SetClampValue({-1, 1}, 0.2f);
    stage.Run(0.3f);
    EXPECT_EQ(stage.Feet().x, 1);
    mover.ResetClamp(0.2f);
    stage.Run(0.3f);
    EXPECT_EQ(stage.Feet().x, 2);

    mover.StopMove();
    stage.Runner().Object().SetPosition({-0.5f, 0, 0});
    // This Move comes while stopped, so neither it nor the earlier target may shift the runner
    // after ActiveMove.
    mover.Move({100, 0});
    mover.ActiveMove();
    stage.Step();
    EXPECT_EQ(stage.Feet().x, -0.5f);
}

TEST(LockRotation, RightsItsObjectUnlessLocked) {
    support::TestApp app(RegisterShipped);
    engine::SceneObject& object = app.Spawn("{rotation: [0, 0, 40], LockRotation: {m_ResetRotationSpeed: 30}}");
    app.Step();
    EXPECT_NEAR(object.EulerAngles().z, 20, 0.01f);
    // The first step leaves 20 of the 40 degrees, so the locked step still has a tilt to keep.
    object.GetComponent<LockRotation>()->SetIsLock(true);
    app.Step();
    EXPECT_NEAR(object.EulerAngles().z, 20, 0.01f);
}

TEST(CameraTravelling, WaitsAndGlidesToItsTargetOrJumpsThereWithoutADuration) {
    support::TestApp app(RegisterShipped);
    const engine::SceneObject& rig = app.Spawn(R"(
CameraTravelling:
  m_CameraTransform: ./Camera
  m_StartTravellingTransition: {m_Target: ./Goal, m_Delay: 0.5, m_PositionDuration: 2, m_RotationDuration: 0}
children: [{name: Camera}, {name: Goal, position: [0, 0, 10], rotation: [0, 90, 0]}])");
    const engine::SceneObject& camera = *rig.Find("Camera");
    app.Run(0.4f);
    EXPECT_EQ(camera.LocalPosition(), Vec3());
    // A rotation without a duration lands even before the delay is over.
    EXPECT_NEAR(camera.EulerAngles().y, 90, 0.01f);
    app.Run(1.1f);
    // At 1.5 s the glide is 1 s into its 2, so half of the 10 units.
    EXPECT_NEAR(camera.LocalPosition().z, 5, 0.2f);

    CameraTravelling& travelling = *CameraTravelling::Instance();
    travelling.Transition(travelling.m_StartTravellingTransition, 0.0f);
    // No time runs after the call, so the jump must happen within it, even in mid-glide.
    EXPECT_EQ(camera.LocalPosition(), Vec3(0, 0, 10));
}

}  // namespace
}  // namespace sablewing::QXJ
