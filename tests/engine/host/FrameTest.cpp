/*
 * Has the systems of a frame write words into one shared trace, then compares the trace with the
 * expected order. Types registered here can be named in the spawned YAML, which is how the test
 * components get into the scene. Tests clear the trace with TakeTrace once the scene is set up,
 * where spawning would otherwise add to it. The rest covers frames while paused, the lists of
 * components to visit, and number formats under a foreign locale.
 */
#include <locale>

#include "../scene/Probe.h"
#include "engine/content/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Numbers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventTrigger.h"

namespace kernel_test {
namespace {

using support::TestApp;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Is called by every system that has a place in the frame.
class Bystander final : public Stepper {
public:
    // Registers the method by name, which is how the animation event "call: Animated" finds it.
    static void Describe(TypeInfo<Bystander>& type) { type.Operation("Animated", &Bystander::Animated); }

private:
    void Animated() { Trace("animation"); }
    void HandleTriggerEnter(Collider&) override { Trace("contact"); }
};

class TracedGraphic final : public Graphic {
    void FitRect() override { Trace("layout"); }
    void Paint(Painter&) override { Trace("draw"); }
};

void RegisterBystander(Registry& registry) {
    RegisterProbes(registry);
    registry.Add<Bystander>();
    registry.Add<TracedGraphic>();
}

// Each wait resumes at its own place in the frame, so one routine marks two points of the order.
Routine WaitTwice() {
    co_await NextFrame();
    Trace("routine");
    co_await EndOfFrame();
    Trace("end of frame");
}

TEST(Frame, RunsItsStepsInOrder) {
    TestApp app(RegisterBystander);
    // The event lies at time 0, so it is due in the first step.
    app.AddFile("animations/call.yaml", "{clips: {call: {events: [{at: 0, call: Animated}]}}, states: {Call: call}}");
    // Sits at the origin like the subject's trigger, so the two overlap in the first physics step
    // and give "contact".
    app.Spawn("{layer: Props, SphereCollider: }");
    auto& screen = app.Spawn("{Canvas: , TracedGraphic: , EventTrigger: }");
    auto& subject = *app.Spawn(
                            "{name: S, layer: Props, Bystander: , SphereCollider: {isTrigger: true},"
                            " Animator: {controller: animations/call}}")
                         .GetComponent<Bystander>();
    const Ref<SceneObject> doomed = app.Spawn("{name: Doomed, Probe: }");

    screen.GetComponent<EventTrigger>()->AddListener(PointerEventType::Down, subject, [&](const PointerEvent&) {
        Trace("press");
        // Only marks the object: its disable and destroy hooks appear after "layout", long after
        // "press".
        Destroy(doomed);
    });
    // A duration of 0, like the delay of 0 below, makes this due within the single step that is
    // traced.
    tween::Custom(subject, 0, {}).WhenCompleted([] { Trace("tween"); });
    subject.Invoke("call", 0, [] { Trace("call"); });
    subject.StartRoutine(WaitTwice());
    TakeTrace();

    app.Device().window->Press({100, 100});
    app.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("press", "S.start", "S.fixed", "contact", "tween", "S.update", "routine",
                                         "call", "animation", "S.late", "layout", "Doomed.disable", "Doomed.destroy",
                                         "draw", "end of frame"));
}

TEST(Frame, APausedApplicationDrawsOnlyWhenTheWindowNeedsIt) {
    TestApp app(RegisterBystander);
    app.Spawn("{Canvas: , TracedGraphic: }");
    app.SetFocus(false);
    EXPECT_THAT(TakeTrace(), ElementsAre("draw")) << "what the pause hooks changed is shown";
    app.Step(3);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    app.Device().window->Push(ExposeEvent{});
    // Three steps follow one expose event, and a single draw is expected: the request is used up
    // by the first draw.
    app.Step(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("draw"));
}

TEST(Frame, AComponentIsNotVisitedInStepsThatItDoesNotOverride) {
    TestApp app(RegisterProbes);
    app.Spawn("children: [{name: Idle, Probe: }, {name: Busy, Stepper: }]");
    app.Step(2);
    // Added after steps have run, so the count is checked for a late arrival as well.
    app.Spawn("Probe: ");
    for (const Hook hook : {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate}) {
        // Three components exist, two Probes and one Stepper, and just the Stepper counts for each
        // of these hooks.
        EXPECT_EQ(World::Get().Steps().CountOf(hook), 1u);
    }
}

TEST(Frame, NumbersIgnoreTheLocale) {
    // Under this locale 1234.5 would print as 1.234,5, so any use of the global locale shows up in
    // the checks.
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // Puts the former global locale back when the test ends, even by an exception; otherwise later
    // tests would run with the decimal comma. std::locale::global returns the locale it replaces,
    // which is what gets stored in old. The new locale owns the facet and deletes it.
    struct Restorer {
        ~Restorer() { std::locale::global(old); }
        std::locale old;
    } const restorer{std::locale::global(std::locale(std::locale::classic(), new DecimalComma))};

    const auto data = std::make_shared<platform::MemoryStorage>();
    TestApp app(RegisterProbes, {.data = data});
    EXPECT_EQ(app.Spawn("position: [1.5, 0, 0]").Position().x, 1.5f);
    EXPECT_EQ(ParseNumber<float>("1.250"), 1.25f);
    EXPECT_EQ(FormatNumber(1234.5f) + ' ' + FormatFixed(1234.5f, 2), "1234.5 1234.50");
    Prefs().SetFloat("volume", 1234.5f);
    Prefs().Flush();
    EXPECT_THAT(data->Read("prefs.json").value(), HasSubstr("1234.5"));
}

}  // namespace
}  // namespace kernel_test
