#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "run/Stage.h"
#include "run/camera/CameraManager.h"
#include "run/camera/EnvironmentalChanger.h"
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

}  // namespace
}  // namespace sablewing::QXJ
