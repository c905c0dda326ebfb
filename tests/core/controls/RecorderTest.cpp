/*
 * Tests recording input to files and playing it back, mostly through the on-screen panel.
 * Recordings are made by tapping the panel's buttons or written straight into the device's storage
 * with AddRecording. Playback feeds them to the same hub and controls as real touches, so the
 * fixture's list of events shows whether the gestures came out alike. The file tests then cover
 * browsing, deleting and damaged content.
 */
#include <gmock/gmock.h>

#include "ControlsFixture.h"
#include "core/controls/recording/InputRecorderCanvas.h"
#include "engine/storage/Storage.h"

namespace Tarnwell::Controls {
namespace {

using support::TextOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class RecorderTest : public ControlsFixture {
protected:
    void OpenPanel() {
        InputRecorderCanvas::ShowCanvas();
        app.Step();
    }
    void Tap(std::string_view name) {
        // The step lets the panel react to the tap before the test looks at it.
        support::Tap(app, name);
        app.Step();
    }
    void AddRecording(const std::string& id, std::string_view text) {
        // The panel finds recordings by this file name. Each row holds a time, a finger, a
        // position, a phase, a movement and whether the press was on the UI.
        Folder().Write("ControlSequence_" + id + ".csv", text);
    }

    engine::Storage& Folder() { return *app.Device().data; }
    static bool IsPanelShown() { return support::IsShown(*engine::FindObject("Panel")); }
};

TEST_F(RecorderTest, WhatIsRecordedThroughThePanelPlaysBackToTheSameEvents) {
    OpenPanel();
    EXPECT_THAT(support::ClippedLabels(), ElementsAre());
    Tap("Record");
    Tap("NameField");
    // The slash and the space are dropped from the name, so the file cannot land in another
    // folder.
    app.Type("../my jump");
    Tap("Go");

    // The half pixel checks that fractions survive the file.
    app.Tap({500.5f, 500});
    app.Tap({505, 500});
    app.Drag({300, 400}, {700, 600}, 0.1f);
    app.Tap(ON_BUTTON);
    Tap("Stop");
    const std::vector<std::string> played = Heard();
    EXPECT_THAT(played, testing::IsSupersetOf({"tap 500.5,500", "double tap 505,500", "swipe 400,200", "click"}));

    const std::string file = "ControlSequence_global_..myjump_300615-120000.csv";
    ASSERT_THAT(Folder().List(""), Contains(file));
    EXPECT_THAT(*Folder().Read(file), HasSubstr(";0;500.5;500;2;0;0;False\n"));
    // The last field is True because this press hit the button.
    EXPECT_THAT(*Folder().Read(file), HasSubstr(";0;100;100;2;0;0;True\n"));

    // The second round shows that a playback leaves no state behind that would change the next.
    for (int round = 0; round < 2; ++round) {
        Tap("Play");
        // The Stop button is there as long as the playback runs.
        ASSERT_TRUE(app.RunUntil([] { return !engine::FindObject("Stop"); }));
        EXPECT_EQ(Heard(), played) << "round " << round;
    }
}

/// Made through the panel in a desktop window: a click, a double click and a quick drag of the mouse.
constexpr std::string_view WINDOW_RECORDING = R"(0;0;367;402;3;0;0;False
10.41777;0;145;562;2;0;0;False
10.528545;0;145;562;3;0;0;False
11.2917595;0;385;562;2;0;0;False
11.323147;0;385;562;3;0;0;False
11.39455;0;385;562;2;0;0;False
11.434139;0;385;562;3;0;0;False
12.357132;0;125;482;2;0;0;False
12.382198;0;185;482;1;60;0;False
12.410496;0;245;482;1;60;0;False
12.477837;0;305;482;1;60;0;False
12.530544;0;305;482;3;0;0;False
)";

TEST_F(RecorderTest, ARecordingFromADesktopWindowPlaysToTheGesturesThatWereMade) {
    // The first row is a release without a press and must raise no event.
    AddRecording("global_desktop_261229-044545", WINDOW_RECORDING);
    OpenPanel();
    // The last row is at 12.53 s, and the panel rounds up.
    EXPECT_EQ(TextOf("Duration"), "00:13");
    Tap("Play");
    // The recording runs for more than 12 s, so the wait gets a longer limit.
    ASSERT_TRUE(app.RunUntil([] { return !engine::FindObject("Stop"); }, 20));
    // The drag covers 180 px in about 0.17 s and so ends in a swipe.
    EXPECT_THAT(Heard(),
                ElementsAre("press 145,562", "tap 145,562", "release 145,562", "press 385,562", "tap 385,562",
                            "release 385,562", "press 385,562", "double tap 385,562", "release 385,562",
                            "press 125,482", "move 60,0", "move 60,0", "move 60,0", "swipe 180,0", "release 305,482"));
}

TEST_F(RecorderTest, ATapRightBeforeAPlaybackDoesNotTurnItsTapIntoADoubleTap) {
    AddRecording("global_a", "0.1;0;500;500;2;0;0;False\n0.2;0;500;500;3;0;0;False\n");
    OpenPanel();
    app.Run(5);
    // Hits the very spot that the recording taps soon after. The playback must not count this tap
    // as the first of a pair.
    app.Tap({500, 500});
    Heard();
    Tap("Play");
    app.Run(1);
    EXPECT_THAT(Heard(), Contains("tap 500,500"));
}

TEST_F(RecorderTest, ThePanelBrowsesFiltersAndDeletes) {
    AddRecording("boss_a", "62.4;0;1;1;0;0;0;False\n");
    AddRecording("boss_b", "");
    AddRecording("bossy_c", "");
    OpenPanel();
    EXPECT_EQ(TextOf("Sequence"), "bossy_c");

    // The filter takes the whole part before the underscore, so bossy_c does not match.
    InputRecorderCanvas::SetSequenceFilter("boss");
    EXPECT_EQ(TextOf("Filter") + ", " + TextOf("Sequence"), "Filter: boss, boss_b");
    // boss_b is the last of the two, so Next wraps round to boss_a, whose 62.4 s show as 01:03.
    Tap("Next");
    EXPECT_EQ(TextOf("Duration"), "01:03");
    Tap("Previous");
    Tap("Delete");
    EXPECT_EQ(TextOf("Sequence"), "boss_a");
    Tap("Delete");
    EXPECT_EQ(TextOf("Sequence"), "No active sequence");
    EXPECT_THAT(InputRecorderController::ListAllSequences(""), ElementsAre("bossy_c"));
}

TEST_F(RecorderTest, ThePanelHidesAndComesBack) {
    // A press marked as on the UI, at a spot where there is none. It is logged and raises no
    // event.
    AddRecording("global_a", "0.5;0;900;300;2;0;0;True\n");
    OpenPanel();
    Tap("AutoHide");
    Tap("Play");
    EXPECT_FALSE(IsPanelShown());
    app.Run(0.6f);
    EXPECT_TRUE(IsPanelShown());
    EXPECT_TRUE(app.Logged("Trying to playback press event on unknown UI element"));
    EXPECT_THAT(Heard(), ElementsAre());

    Tap("Close");
    // The closed panel returns after taps in the four corners in turn, and the repeated first
    // corner does no harm. The last tap is at a height of 300 to stay clear of the fixture's
    // button, which covers the lowest 200 px.
    for (const engine::Vec2& corner : {engine::Vec2(50, 1870), {50, 1870}, {1030, 1870}, {1030, 50}, {50, 300}}) {
        EXPECT_FALSE(IsPanelShown());
        app.Tap(corner);
    }
    EXPECT_TRUE(IsPanelShown());
}

TEST_F(RecorderTest, ADamagedRecordingIsReportedAndPlaysAsAnEmptyOne) {
    // In turn: a row cut short, too few fields, a time that is no number, NaN, and a phase of 4.
    // The first text starts with a valid press, which must not play either.
    for (const char* text : {"0;0;1;1;2;0;0;False\n0.5;0;1", "1;2;3", "x;0;1;1;2;0;0;False", "NaN;0;1;1;2;0;0;False",
                             "0;0;1;1;4;0;0;False"}) {
        AddRecording("global_bad", text);
        OpenPanel();
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("global_bad"))) << text;

        Tap("Play");
        // The panel still offers Play, so no playback is running.
        EXPECT_TRUE(engine::FindObject("Play"));
        EXPECT_THAT(Heard(), ElementsAre());
        app.TakeErrors();
        // Makes the next round open a new panel, which reads the file again.
        engine::DestroyNow(engine::FindComponent<InputRecorderCanvas>()->Object());
    }

    InputRecorderController recorder;
    // With no sequence loaded there is no playback to start, and a file that is not there loads as
    // 0.
    EXPECT_FALSE(recorder.StartPlayback());
    EXPECT_EQ(recorder.LoadSequence("vanished"), 0);
    // The recorder itself refuses a name with slashes, where the panel cleans up what was typed.
    EXPECT_THROW(recorder.StartRecording("a/../../b"), std::invalid_argument);
}

}  // namespace
}  // namespace Tarnwell::Controls
