#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "run/Stage.h"
#include "run/camera/CameraManager.h"
#include "run/camera/EnvironmentalChanger.h"
#include "run/character/CharacterModel.h"
#include "run/character/MoveLateral.h"
#include "run/fever/FeverMode.h"

namespace sablewing::QXJ {
namespace {

using engine::Vec2;
using engine::Vec3;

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

/// Whether the neck, from its foot to the top of the head, stands in the sight line from the camera to the point.
bool NeckHides(const Vec3& eye, const Vec3& foot, const Vec3& crown, const Vec3& point) {
    constexpr float RADIUS = 0.4f;  // a ring's reach, and a little more
    const Vec3 sight = glm::normalize(point - eye);
    for (int step = 0; step <= 100; ++step) {
        const Vec3 onNeck = glm::mix(foot, crown, step / 100.0f);
        const float along = glm::dot(onNeck - eye, sight);
        if (along > 0 && along < glm::distance(point, eye) && glm::distance(eye + sight * along, onNeck) < RADIUS) {
            return true;
        }
    }
    return false;
}

// The runner covers 15 units a second. From any lane, each lane must show from 0.8 s ahead, where the next choice of
// lane is read, to two seconds ahead.
TEST(Camera, KeepsTheWholeNeckAndTwoSecondsOfTrackInViewAndTheLanesClear) {
    for (engine::Vec2i size : {engine::Vec2i(900, 1200), engine::Vec2i(900, 1600), engine::Vec2i(900, 2100)}) {
        for (int rings : {1, 10, 20, 30, 45, 60}) {
            Stage stage("", {.screenSize = size});
            stage.Go();
            for (float lane : {-2.0f, -1.5f, 0.0f, 1.5f, 2.0f}) {
                stage.SetRings(rings);
                stage.Runner().m_MoveLateral->SetTargetLateralPos(lane, 0.2f);
                stage.Run(1.8f);
                SCOPED_TRACE(fmt::format("{}x{}, {} rings, at {}", size.x, size.y, rings, lane));
                const engine::Camera& camera = CameraManager::Instance()->Camera();
                const Vec3 eye = camera.Object().Position();
                const Vec3 foot = stage.Neck().m_NeckRoot->Position();
                const Vec3 crown = stage.HeadObject().Position() + Vec3(0, 0.38f, 0);
                const float z = stage.Feet().z;
                for (Vec3 point : {foot, crown, Vec3(-2, 0, z + 30), Vec3(2, 0, z + 30), Vec3(-1.5f, 0, z + 7.5f),
                                   Vec3(1.5f, 0, z + 7.5f)}) {
                    const Vec2 at = Vec2(camera.WorldToScreenPoint(point)) / Vec2(size);
                    // The banner takes the foot of the screen, and the counters its top.
                    EXPECT_TRUE(at.x > 0 && at.x < 1 && at.y > 0.1f && at.y < 0.85f) << at.x << ", " << at.y;
                }
                // The runner's own lane runs straight up the screen, so that a line of rings is aimed at by eye.
                const float feetX = camera.WorldToScreenPoint(stage.Feet()).x;
                for (float ahead : {7.5f, 15.0f, 30.0f}) {
                    const float x = camera.WorldToScreenPoint(stage.Feet() + Vec3(0, 0, ahead)).x;
                    EXPECT_NEAR(x / size.x, feetX / size.x, 0.01f) << ahead << " ahead";
                }
                for (float x : {-1.5f, 0.0f, 1.5f}) {
                    for (float ahead = 12.0f; ahead <= 30; ahead += 0.5f) {
                        EXPECT_FALSE(NeckHides(eye, foot, crown, {x, 0.5f, z + ahead})) << x << " at " << ahead;
                    }
                }
            }
        }
    }
}

TEST(Camera, LooksDownOnItsWayToTheEndViewAsLongAsItsTiltSaysWhileItSwingsRound) {
    Stage stage;
    CameraManager& rig = *CameraManager::Instance();
    engine::SceneObject& camera = rig.Camera().Object();
    camera.SetLocalEulerAngles({19, 0, 0});
    rig.m_EndLevelTransform->SetLocalEulerAngles({3, -90, 0});
    rig.m_EndLevelRotationTransitionDuration = 1;
    rig.m_EndLevelRotationTransitionCurve = engine::Curve::Linear();
    rig.m_EndLevelTiltTransitionCurve = engine::Curve::EaseInOut();
    CameraManager::OnEndLevelTransitionStart.Clear();  // This level has no finish for the multiplier to land on.
    rig.TriggerEndLevelCamera();
    const auto turned = [](float from, float to) { return glm::mod(to - from + 180.0f, 360.0f) - 180.0f; };
    for (const float step : {0.2f, 0.3f, 0.3f}) {
        stage.Run(step);
        const Vec3 angles = camera.LocalEulerAngles();
        const float swing = turned(0, angles.y) / -90;
        ASSERT_GT(swing, 0.05f);
        ASSERT_LT(swing, 0.95f);
        // Each angle takes its own way: the tilt lags the swing, and nothing rolls.
        EXPECT_NEAR(turned(19, angles.x), -16 * glm::smoothstep(0.0f, 1.0f, swing), 0.2f) << "at " << swing;
        EXPECT_NEAR(turned(0, angles.z), 0, 0.01f);
    }
    stage.Run(1);
    EXPECT_NEAR(glm::distance(camera.LocalEulerAngles(), rig.m_EndLevelTransform->LocalEulerAngles()), 0, 1e-3f);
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

}  // namespace
}  // namespace sablewing::QXJ
