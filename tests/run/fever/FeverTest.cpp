/*
 * Checks when fever starts, how long it lasts and what stops it, through the gauge's fill, the
 * runner's fever state and the fog colour. Rings added to the neck fill the gauge, hits and time
 * drain it, and a full gauge needs one more ring to set fever off. A lost run, a level without
 * fever and a shipped build each have to keep it from showing where it does not belong.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "run/Stage.h"
#include "run/camera/EnvironmentalChanger.h"
#include "run/fever/FeverGauge.h"
#include "run/fever/FeverMode.h"
#include "run/level/LevelInfo.h"

namespace sablewing::QXJ {
namespace {

TEST(Fever, StartsWhenOneMoreRingWouldOverflowAndRunsItsTime) {
    Stage stage;
    FeverGauge& gauge = *engine::FindComponent<FeverGauge>(engine::Search::IncludeInactive);
    gauge.m_IncrementalValue = 0.1f;
    gauge.m_DecreaseValue = 0.25f;
    stage.Go();
    stage.Neck().AddRingNeck(6, false);
    stage.Neck().TryRemoveRingNeck(4, true);
    // Six rings give 6 * 0.1 = 0.6, and the hit takes 0.25 once, not for each of its 4 rings,
    // which leaves 0.35.
    EXPECT_NEAR(gauge.m_ValueImage->FillAmount(), 0.35f, 1e-5);
    stage.Run(1);
    EXPECT_NEAR(gauge.m_ValueImage->FillAmount(), 0.35f - 1 / gauge.m_NoFeverDecreaseDuration, 1e-3);

    // Thirty rings at 0.1 each are far more than the gauge holds, yet they merely fill it; the
    // single ring after them starts fever.
    stage.Neck().AddRingNeck(30, false);
    EXPECT_FALSE(stage.Runner().InFeverMode());
    stage.Neck().AddRingNeck(1, false);
    EXPECT_EQ(engine::RenderSettings::Current().fogColor, EnvironmentalChanger::Instance()->m_FogFeverColor);
    stage.Run(gauge.m_FeverDecreaseDuration - 0.1f);
    EXPECT_TRUE(stage.Runner().InFeverMode());
    // Passes the end of fever by 0.1 seconds and adds the time in which the fog fades back to its
    // default.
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

    // The fever material's colour is read before a step and again after it. A pulse still running
    // from the lost run would change it in between.
    const engine::Color pulse = Library::Instance()->m_FeverMaterial->GetColor();
    stage.Neck().AddRingNeck(3, false);
    stage.Step();
    // Three increments exactly, so the gauge began the new run empty.
    EXPECT_NEAR(gauge.m_ValueImage->FillAmount(), 3 * gauge.m_IncrementalValue, 0.01f);
    EXPECT_EQ(Library::Instance()->m_FeverMaterial->GetColor(), pulse);
}

TEST(Fever, NeverComesInALevelWithoutIt) {
    Stage stage;
    FeverGauge& gauge = *engine::FindComponent<FeverGauge>(engine::Search::IncludeInactive);
    LevelInfo::Instance()->SetFeverModeActivated(false);
    stage.Go();
    // One and a half times the rings that fill the gauge, then another ring, then a direct call:
    // none of the three ways may start fever here.
    stage.Neck().AddRingNeck(static_cast<int>(1.5f / gauge.m_IncrementalValue), false);
    stage.Neck().AddRingNeck(1, false);
    gauge.FeverMode();
    stage.Step();
    EXPECT_FALSE(gauge.m_Gauge->ActiveInHierarchy());
    EXPECT_FALSE(stage.Runner().InFeverMode());
}

TEST(Fever, ItsKeyWorksInDevelopmentBuildsOnly) {
    for (const bool isDevelopmentBuild : {false, true}) {
        Stage stage("", {.isDevelopmentBuild = isDevelopmentBuild});
        stage.Go();
        stage.PressKey(engine::Key::M);
        EXPECT_EQ(stage.Runner().InFeverMode(), isDevelopmentBuild);
    }
}

}  // namespace
}  // namespace sablewing::QXJ
