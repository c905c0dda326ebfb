/*
 * Checks followers, player movers, the camera's width lock and wind by the positions and sizes
 * they reach after a known time. Scenes are small, and the expected values follow from the numbers
 * in them. Some movers are stepped by hand through ManualUpdate, others by running the app.
 */
#include "engine/render/Camera.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/motion/Movers.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace Tarnwell::Widgets {
namespace {

using namespace engine;
using support::NearPoint;

TEST(Motion, FollowersKeepToTheirAxes) {
    support::TestApp app(RegisterPresentation);
    auto& root = app.Spawn(R"(
children:
  - {name: Target, position: [2, 0, 0]}
  - name: Spring
    position: [2, 1, 0]
    FollowTransform: {m_Target: ../Target, m_FollowXYZ: [false, true, true], m_OffsetDivider: [1, 1, 2]}
  - {name: Walker, SmoothFollow: {m_Target: ../Target, m_SmoothPosition: 3, m_OnlyX: true}})");
    root.Child(0).SetPosition({9, 3, 8});
    app.Run(1);
    // Spring started 1 above the target and keeps that: y is 3 + 1 = 4. Its z is 8 / 2 = 4 because
    // of the divider, and x is not followed.
    EXPECT_TRUE(NearPoint(root.Child(1).Position(), {2, 4, 4}));
    EXPECT_TRUE(NearPoint(root.Child(2).Position(), {3, 0, 0}));
    Destroy(root.Child(0));
    // The followers have to get through updates after their target is gone.
    app.Step(2);
}

TEST(Motion, MoversEaseAndKeepWithinTheirLimits) {
    support::TestApp app(RegisterPresentation);
    auto& root = app.Spawn(R"(
Camera: {orthographic: true, orthographicSize: 9.6}
children:
  - {name: Runner, position: [0, 0, 5], Widgets.MoveForward: ~, Widgets.MoveLateral: {m_Camera: ..}})");
    auto& forward = *root.GetComponentInChildren<MoveForward>();
    forward.StartMove();
    forward.ManualUpdate(2);
    // Two seconds take the runner from 5 to 9.
    EXPECT_EQ(forward.Object().Position().z, 9);
    forward.SetForwardSpeed(0, false);
    EXPECT_EQ(forward.GetCurrentAnimationSpeed(), 0);

    auto& lateral = *root.GetComponentInChildren<MoveLateral>();
    const auto drag = [&](float pixels) {
        lateral.UpdateTargetPosition({pixels, 0});
        lateral.ManualUpdate();
        return lateral.Object().Position().x;
    };
    lateral.StartMove();
    // At this camera size 50 pixels make 1 unit, so 5000 would be 100 and is held at the limit of
    // 3.
    EXPECT_NEAR(drag(50), 1, 1e-3);
    EXPECT_EQ(drag(5000), 3);
    lateral.StartClampAnimation({0, 0}, 0.1f);
    // The limits take 0.1 s to close in on 0, after which a drag no longer moves the object.
    app.Run(0.2f);
    EXPECT_EQ(drag(10), 0);
}

TEST(Motion, ACameraKeepsItsWidthUpToTheReferenceRatio) {
    support::TestApp app(RegisterPresentation);
    const auto sizeWith = [&app](const std::string& fields) {
        const auto& object = app.Spawn("{Camera: {orthographic: true}, HorizontalFOVLock: " + fields + "}");
        return object.GetComponent<Camera>()->m_OrthographicSize;
    };
    // Size is width divided by aspect ratio: 9 / (9/16) = 16 on the test screen, and 9 / (1/2) =
    // 18 with the reference ratio.
    EXPECT_FLOAT_EQ(sizeWith("{m_HorizontalSize: 9}"), 16);
    EXPECT_FLOAT_EQ(sizeWith("{m_HorizontalSize: 9, m_UseReferenceRatio: true, m_ReferenceRatio: [1, 2]}"), 18);
}

TEST(Motion, WindPushesBodiesInsideIt) {
    support::TestApp app(RegisterPresentation);
    app.Spawn("{layer: Props, BoxCollider2D: {isTrigger: true, size: 10}, WindZone2D: {m_Angle: 180, m_Strength: 4}}");
    auto& leaf = app.Spawn("{layer: Props, CircleCollider2D: ~, Rigidbody2D: {gravityScale: 0}}");
    app.Run(1);
    // An angle of 180 points to the left, and a steady acceleration of 4 covers 4 / 2 = 2 units in
    // a second. The tolerance allows for the physics steps.
    EXPECT_TRUE(NearPoint(leaf.Position(), {-2, 0, 0}, 0.2f));
}

}  // namespace
}  // namespace Tarnwell::Widgets
