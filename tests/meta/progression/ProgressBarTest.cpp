/*
 * Checks when a progress bar reads its level: the record changes after the bar's first frame, and
 * the number must come from the changed record.
 */
#include "common/RegisterShipped.h"
#include "engine/ui/Label.h"
#include "run/flow/Data.h"
#include "run/flow/DataRepair.h"
#include "run/flow/StateManager.h"
#include "support/TestApp.h"

namespace {

using sablewing::QXJ::Data;

TEST(ProgressBar, ReadsTheLevelOffTheRecordAFifthOfASecondIn) {
    support::TestApp app(RegisterShipped);
    sablewing::QXJ::LoadRepairedData();
    app.Spawn("StateManager:");
    const engine::SceneObject& bar = app.Spawn(R"(
ProgressBar: {m_Bar: ./Bar, m_LevelIndicator: ./Number, m_GaugeImage: ./Bar/Fill, m_Speed: 1}
children:
  - {name: Number, Label: ~}
  - {name: Bar, children: [{name: Fill, Image: {fill: Horizontal}}]})");
    // The label is its own child object, found by the name that m_LevelIndicator points at.
    const engine::Label& label = *bar.Find("Number")->GetComponent<engine::Label>();
    app.Step();
    // As when the record of the run to come arrives in the first frames.
    Data::Current().level = 41;
    app.Run(0.1f);
    EXPECT_EQ(label.Text(), "");
    // At about 0.1 s the text is still empty; by 0.25 s it shows 42, one more than the stored
    // level of 41.
    app.Run(0.15f);
    EXPECT_EQ(label.Text(), "42");
}

}  // namespace
