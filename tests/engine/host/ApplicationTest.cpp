/*
 * Starts whole applications over an in-memory store and checks what reaches prefs.json, the order
 * of the lifecycle hooks and what input does when focus is lost. The store is a shared pointer
 * held by the test, so it outlives each TestApp: the end of an app's scope quits it, and a second
 * app over the same store plays the next start. Logged errors are collected with TakeErrors, where
 * a test expects an exact list of them.
 */
#include <cerrno>
#include <filesystem>

#include "../scene/Probe.h"
#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"
#include "platform/files/DiskStorage.h"

namespace kernel_test {
namespace {

using platform::MemoryStorage;
using support::TestApp;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each hook overwrites the same key, so the stored value names the last hook that ran before the
// file was written.
class Saver final : public Component {
    void HandlePause(bool paused) override { Prefs().SetString("hook", paused ? "paused" : "resumed"); }
    void HandleQuit() override { Prefs().SetString("hook", "quit"); }
};

TEST(Application, WritesPreferencesAfterThePauseResumeAndQuitHooks) {
    const auto data = std::make_shared<MemoryStorage>();
    {
        // The closing brace of this scope quits the app; without it the second app would start
        // before the quit hook had been written.
        TestApp app(RegisterProbes, {.data = data});
        CreateObject("Saver").AddComponent<Saver>();
        Prefs().SetInt("int", -3);
        Prefs().SetFloat("float", 2);

        // No Flush and no step stands between losing focus and the read below, so the change of
        // focus itself has to write the file, after the pause hook has run.
        app.SetFocus(false);
        EXPECT_THAT(data->Read("prefs.json").value(), HasSubstr("paused"));
        app.Run(1);
        EXPECT_EQ(Time::Now(), 0) << "a paused game stands still";
        app.SetFocus(true);
        EXPECT_THAT(data->Read("prefs.json").value(), HasSubstr("resumed"));
    }
    TestApp again(RegisterProbes, {.data = data});
    EXPECT_EQ(Prefs().GetString("hook"), "quit");
    EXPECT_EQ(Prefs().GetInt("int"), -3);
    EXPECT_EQ(Prefs().GetFloat("float"), 2);
    // "hook" holds a string here, so asking for an integer yields the fallback 7 instead of a
    // conversion or an error.
    EXPECT_EQ(Prefs().GetInt("hook", 7), 7);
}

TEST(Application, TellsOfLostFocusBeforePausing) {
    class Watcher final : public Probe {
        void HandleFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    };
    TestApp app(RegisterProbes);
    CreateObject("A").AddComponent<Watcher>();
    // Discards what creating the object traced, so that the list below holds the focus changes
    // alone.
    TakeTrace();
    app.SetFocus(false);
    app.SetFocus(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("A.blur", "A.pause", "A.focus", "A.resume"));
}

TEST(Application, KeepsEachUnreadablePreferencesFileAside) {
    const auto data = std::make_shared<MemoryStorage>();
    // A text that is cut off, a root that is no object, and a nested object where a plain value
    // belongs. In the first and last, "a" could be read by itself, yet it must not be taken over:
    // a file is accepted whole or not at all.
    for (const char* text : {"{\"a\": 1, \"b", "[1]", "{\"a\": 1, \"b\": {}}"}) {
        data->Write("prefs.json", text);
        TestApp app(RegisterProbes, {.data = data});
        EXPECT_FALSE(Prefs().Has("a"));
        EXPECT_EQ(data->Read(data->List("").back()), text);
    }
    // One copy for each text, so a later copy must not replace an earlier one.
    EXPECT_EQ(data->List("").size(), 3u);
}

/// Another user's file, a failing disk, too many open files: what the system cannot read may be whole.
TEST(Application, LeavesPreferencesThatTheSystemFailsToReadAsTheyAreAndWritesNothing) {
    const std::string whole = R"({"hook": "whole"})";
    for (const int error : {EACCES, EIO, EMFILE}) {
        const std::string cause = std::generic_category().message(error);
        SCOPED_TRACE(cause);
        const auto data = std::make_shared<MemoryStorage>();
        // Written before the error is set, so the store holds a whole file that reads merely fail
        // to deliver.
        data->Write("prefs.json", whole);
        data->readError = error;
        {
            TestApp app(RegisterProbes, {.data = data});
            EXPECT_FALSE(Prefs().Has("hook"));
            EXPECT_THAT(app.TakeErrors(), ElementsAre(AllOf(HasSubstr("Progress can be neither read nor saved"),
                                                            HasSubstr(cause), HasSubstr("left as it is"))));
            CreateObject("Saver").AddComponent<Saver>();
            // Tries the ways by which preferences get written: an explicit flush, a step, the loss
            // and return of focus and, at the end of the scope, quitting. The two hooks of Saver
            // also change a value that would overwrite "whole".
            for (int i = 0; i < 3; ++i) {
                Prefs().SetInt("count", i);
                Prefs().Flush();
                app.Step();
            }
            app.SetFocus(false);
            app.SetFocus(true);
        }
        // Reads fail until this is cleared, including those of the test itself and of the next
        // app.
        data->readError = 0;
        // No second file may appear: unlike unreadable text, a file that could not be read is not
        // set aside.
        EXPECT_THAT(data->List(""), ElementsAre("prefs.json"));
        EXPECT_EQ(data->Read("prefs.json"), whole);

        TestApp next(RegisterProbes, {.data = data});
        EXPECT_EQ(Prefs().GetString("hook"), "whole");
    }
}

TEST(Application, AFailedWriteIsLoggedOnceAndLeavesTheOldFileWhole) {
    const auto data = std::make_shared<MemoryStorage>();
    TestApp app(RegisterProbes, {.data = data});
    Prefs().SetString("save", "old");
    Prefs().Flush();

    // Makes writes fail from here on, while the file written by the flush above stays readable.
    data->isFull = true;
    for (const char* value : {"new", "newer"}) {
        Prefs().SetString("save", value);
        Prefs().Flush();
    }
    // Two flushes failed, but one message is expected, since no write succeeded between them.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("not saved")));
    EXPECT_THAT(data->Read("prefs.json").value(), HasSubstr("old"));

    data->isFull = false;
    // Nothing was set since the last failure, so this flush writes "newer" only if the failed one
    // left the preferences marked as unsaved.
    Prefs().Flush();
    EXPECT_THAT(data->Read("prefs.json").value(), HasSubstr("newer"));
    // A new row of failures is told again.
    data->isFull = true;
    Prefs().SetString("save", "newest");
    Prefs().Flush();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("not saved")));
}

/// Each start reads at most 4 MiB of preferences.
TEST(Application, NeverWritesPreferencesThatTheNextStartWouldRefuse) {
    const auto data = std::make_shared<MemoryStorage>();
    {
        // Indented, so many keys would not fit; written compactly, they do.
        TestApp app(RegisterProbes, {.data = data});
        // Compactly, an entry such as "k00000":1, takes 11 bytes, so 340,000 of them come to about
        // 3.74 million, below the limit of 4,194,304. A line break and a single space for each
        // would already make 4.42 million.
        for (int i = 0; i < 340'000; ++i) Prefs().SetInt(fmt::format("k{:05x}", i), 1);
        Prefs().Flush();
        EXPECT_LE(data->Read("prefs.json")->size(), 4u << 20);
    }
    {
        TestApp app(RegisterProbes, {.data = data});
        // The last key written; finding it shows that the file was not cut short.
        EXPECT_EQ(Prefs().GetInt(fmt::format("k{:05x}", 339'999)), 1);
        Prefs().DeleteAll();
        Prefs().SetString("save", "good");
        Prefs().Flush();

        // Too much even so: the good file stays.
        for (const char* key : {"a", "b", "c"}) Prefs().SetString(key, std::string(1500'000, 'x'));
        Prefs().Flush();
        // A second refusal in a row adds no second message.
        Prefs().Flush();
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("a start reads no more than 4194304")));
    }
    TestApp again(RegisterProbes, {.data = data});
    EXPECT_EQ(Prefs().GetString("save"), "good");
    EXPECT_FALSE(again.Logged("cannot be read"));
}

TEST(Application, StaticsAndChanceStartAfreshEachTime) {
    // Function statics outlive each TestApp, so a value left by one pass would be seen by the
    // next.
    static Static<int> counter;
    static Event<> event;
    std::vector<float> draws;
    for (const std::uint64_t seed : {5, 5, 6}) {
        TestApp app(RegisterProbes, {.seed = seed});
        // Would be 2 in the second pass if the counter were not reset at the start of an
        // application.
        EXPECT_EQ(++*counter, 1);
        EXPECT_FALSE(event.HasSubscribers());
        // Not unsubscribed here: the check above fails in the next pass unless the subscription
        // ends with this application.
        event.Subscribe(ApplicationLifetime(), [] {});
        draws.push_back(Random().Value());
    }
    // Equal seeds must give equal first draws; the third seed differs, so its draw must too.
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_NE(draws[0], draws[2]);
}

TEST(Input, AQuickClickSpreadsOverTwoFramesAndLosingFocusCancelsAHold) {
    TestApp app(RegisterProbes);
    // Advances one frame and gives the phase of the first touch, or nothing if there is no touch.
    const auto phaseOfNextFrame = [&] {
        app.Step();
        return Input::Touches().empty() ? std::nullopt : std::optional(Input::Touches()[0].phase);
    };
    platform::ScriptedWindow& window = *app.Device().window;
    // Both events wait in the queue before the first frame. Handled in one frame, the press would
    // be gone before game code could see it, so the release is put off to the second.
    window.Press({10, 10});
    window.Release();
    EXPECT_EQ(phaseOfNextFrame(), TouchPhase::Began);
    EXPECT_TRUE(Input::MouseDown());
    EXPECT_EQ(phaseOfNextFrame(), TouchPhase::Ended);
    EXPECT_EQ(phaseOfNextFrame(), std::nullopt);

    // This press has already begun the touch by the time it returns, as the next frame reports
    // Moved and not Began.
    app.Press({10, 10});
    window.MoveTo({15, 10});
    window.MoveTo({30, 5});
    EXPECT_EQ(phaseOfNextFrame(), TouchPhase::Moved);
    // Both moves fall into one frame and add up: from (10, 10) to (30, 5) is (20, -5).
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(20, -5));
    EXPECT_EQ(phaseOfNextFrame(), TouchPhase::Stationary);
    app.SetFocus(false);
    // Focus returns before the next frame runs, and the touch must still be reported as cancelled
    // rather than go on.
    window.Push(FocusEvent{true});
    EXPECT_EQ(phaseOfNextFrame(), TouchPhase::Canceled);
}

TEST(Input, LosingFocusReleasesTheMouseButtonsAndKeys) {
    TestApp app(RegisterProbes);
    app.Device().window->Push(KeyEvent{Key::A, true});
    app.Device().window->Push(MouseButtonEvent{MouseButton::Right, true});
    app.Press({10, 10});
    app.SetFocus(false);
    // The app is paused without focus, so it has to regain it for the step below to update the
    // input.
    app.Device().window->Push(FocusEvent{true});
    app.Step();
    EXPECT_TRUE(Input::MouseUp() && Input::MouseUp(MouseButton::Right));
    EXPECT_FALSE(Input::MouseHeld() || Input::MouseHeld(MouseButton::Right) || Input::KeyHeld(Key::A));
}

TEST(Application, QuitsThenDestroysTheSceneThenWhatWasKept) {
    // Appends to one string in the preferences, which therefore have to stay writable until the
    // last object is destroyed. The first entry follows a space, so the test looks for a
    // substring.
    class Witness final : public Component {
        void Note(std::string_view hook) {
            Prefs().SetString("order", fmt::format("{} {}", Prefs().GetString("order"), hook));
        }
        void HandleQuit() override { Note("quit"); }
        void HandleDestroy() override { Note(Object().Name()); }
    };
    const auto data = std::make_shared<MemoryStorage>();
    {
        TestApp app(RegisterProbes, {.data = data});
        // Created first but destroyed last: being kept across scenes, not age, decides its place.
        KeepAcrossScenes(CreateObject("kept").AddComponent<Witness>().Object());
        CreateObject("scene").AddComponent<Witness>();
        // Queued before Run, so that the loop finds it and returns.
        app.Device().window->Push(QuitEvent{});
        App().Run();
    }
    // Both quit hooks come before either destruction, then the object of the scene goes, then the
    // kept one.
    EXPECT_THAT(data->Read("prefs.json").value(), HasSubstr("quit quit scene kept"));
}

}  // namespace
}  // namespace kernel_test
