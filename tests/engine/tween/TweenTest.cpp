/*
 * Drives tweens through a test app and reads position, scale and rotation off a scene object after
 * given stretches of time. Creating a tween moves nothing: values change when app.Run or app.Step
 * advances the frames, and callbacks fire from there too. Curves and gradients are read from
 * content text through a small registered component, so parsing and evaluation are checked
 * together. Paths are evaluated directly, without an app.
 */
#include "engine/RegisterEngine.h"
#include "engine/math/Gradient.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using support::NearColor;
using support::NearPoint;

// Lets content text reach a Curve and a Gradient: Describe binds the field names to the members,
// and Read spawns the component from text.
struct Authored final : Component {
    static void Describe(TypeInfo<Authored>& type) {
        type.Field("curve", &Authored::curve);
        type.Field("gradient", &Authored::gradient);
    }
    Curve curve;
    Gradient gradient;
};

class TweenTest : public testing::Test {
protected:
    // The text follows "Authored: ", so it must be a braced mapping. The spawned object stays in
    // the scene, which lets a test hold on to the returned reference.
    Authored& Read(const std::string& fields) { return *app.Spawn("Authored: " + fields).GetComponent<Authored>(); }
    Tween Slide(float to, float duration) { return tween::MoveX(object, to, duration).Eased(Ease::Linear); }
    float X() const { return object.Position().x; }

    // Declared before object, because members are built in order and CreateObject should find the
    // app and its registered types in place.
    support::TestApp app{[](Registry& registry) {
        RegisterEngine(registry);
        registry.Add<Authored>();
    }};
    SceneObject& object = CreateObject("Subject");
};

TEST_F(TweenTest, CurvesReadEveryFormAndHoldBeyondTheirKeys) {
    // A plain list spreads its values evenly, so [0, 4, 1] has its 4 at 0.5. Four numbers in a key
    // are time, value and the two slopes: from 0 with slope 0 to 1 with slope 2 the curve is t²,
    // giving 0.25 at 0.5. The ease_in_out value is 3t² - 2t³ at 0.25, or 0.1875 - 0.03125.
    const struct {
        std::string text;
        float time, value;
    } cases[] = {
        {"linear", 0.25f, 0.25f},
        {"linear", 3, 1},
        {"fade_out", -1, 1},
        {"ease_in_out", 0.25f, 0.15625f},
        {"-1.5", 0.3f, -1.5f},
        {"[0, 4, 1]", 0.5f, 4},
        {"[1, 1, 0]", 0.25f, 1},  // Smoothing does not overshoot a plateau.
        {"{linear: [[0, 0], [0.2, 1], [1, 0]]}", 0.6f, 0.5f},
        {"[[0, 0, 0, 0], [1, 1, 2, 2]]", 0.5f, 0.25f},
        {"[[0, 0, 0, 0, 0, 0], [1, 1, 0, 0, 0, 0]]", 0.25f, 0.25f},  // Weightless tangents leave a straight line.
    };
    for (const auto& one : cases) {
        EXPECT_NEAR(Read("{curve: " + one.text + "}").curve.Evaluate(one.time), one.value, 1e-4) << one.text;
    }
    // An unknown name, keys running backwards in time, and a key of three numbers.
    for (const char* bad : {"wobble", "[[1, 0], [0, 1]]", "[[0, 1, 2]]"}) {
        EXPECT_THROW(Read(fmt::format("{{curve: {}}}", bad)), ContentError) << bad;
    }
}

TEST_F(TweenTest, GradientsKeyColourAndOpacityApart) {
    EXPECT_TRUE(
        NearColor(Read(R"({gradient: ["#FF0000", "#0000FF00"]})").gradient.Evaluate(0.5f), {0.5f, 0, 0.5f, 0.5f}));
    // A lone colour holds over the whole range, and the alpha holds 1 before its first key at 0.5,
    // then falls to 0 at 1, which makes 0.5 at 0.75.
    const Gradient& late = Read(R"({gradient: {colors: "#00FF00", alphas: [[0.5, 1], [1, 0]]}})").gradient;
    EXPECT_TRUE(NearColor(late.Evaluate(0.25f), {0, 1, 0, 1}));
    EXPECT_TRUE(NearColor(late.Evaluate(0.75f), {0, 1, 0, 0.5f}));
}

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const auto& entry : EnumInfoOf<Ease>().entries) {
        const Easing ease(static_cast<Ease>(entry.value), 0.01f, 0.25f);
        float last = 0;
        for (int step = 0; step <= 4000; ++step) {
            const float value = ease(static_cast<float>(step) / 4000);
            // Comparing neighbouring samples finds a gap where two pieces of an ease meet. As last
            // begins at 0, step 0 also checks the starting value.
            ASSERT_NEAR(value, last, 0.03) << entry.name << " at step " << step;
            last = value;
        }
        EXPECT_EQ(last, 1) << entry.name;
    }
    EXPECT_GT(Easing(Ease::OutBack)(0.6f), 1.05f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsOnAnInactiveObject) {
    std::string calls;
    // After 1 s in all, half a second of the slide has run. It goes from 10, the position set
    // during the delay, to 20 and so stands at 15; a start read at creation would give 10. The
    // second WhenCompleted takes the place of the first.
    const Tween slide = Slide(20, 1)
                            .Delayed(0.5f)
                            .WhenStarted([&] { calls += "start "; })
                            .WhenCompleted([&] { calls += "replaced "; })
                            .WhenCompleted([&] { calls += "complete "; })
                            .WhenKilled([&] { calls += "kill"; });
    object.SetActive(false);
    app.Run(0.25f);
    object.SetPosition({10, 0, 0});
    app.Run(0.75f);
    EXPECT_NEAR(X(), 15, 1e-3);
    app.Run(0.5f);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(calls, "start complete kill");
    EXPECT_TRUE(slide.IsComplete() && !slide.IsActive());
}

TEST_F(TweenTest, EndsAtTheEaseNotAtTheEndValue) {
    // The curve falls from 1 to 0.25, so the slide must stop at 8 * 0.25 = 2 even though the run
    // goes past its end.
    Sequence(object).Then(Slide(8, 0.1f).Eased(Curve::Linear(0, 1, 1, 0.25f)));
    app.Run(0.2f);
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, LoopsAlikeAloneAndInASequence) {
    const struct {
        LoopType type;
        float during, after;
    } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& one : cases) {
        for (const bool inSequence : {false, true}) {
            SCOPED_TRACE(EnumName(one.type) + (inSequence ? " in a sequence" : ""));
            // Each case starts from zero again, since the tween takes its start from the object's
            // position.
            object.SetPosition({});
            const Tween looped = inSequence ? Sequence(object).Then(Slide(2, 0.5f)).Then(Slide(4, 0.5f)) : Slide(4, 1);
            looped.Looped(2, one.type);
            app.Run(1.25f);
            // The steps of a sequence each go on from their own end.
            const bool stepwise = inSequence && one.type == LoopType::Incremental;
            // A quarter into the second round, Restart has covered 1 of 4, Yoyo has come back from
            // 4 to 3, and Incremental has gone on from 4 to 5. In the sequence the first step
            // resumes from its own end, 2, and is halfway to 4, hence 3; the second step then goes
            // from 4 to 6.
            EXPECT_NEAR(X(), stepwise ? 3 : one.during, 1e-3);
            app.Run(1);
            EXPECT_NEAR(X(), stepwise ? 6 : one.after, 1e-3);
        }
    }
}

TEST_F(TweenTest, ASequenceSkipsNoCallInALongFrame) {
    std::string calls;
    // Three rounds of 0.004 s add up to 0.012 s and are expected to fit into one step, with both
    // calls made in each round.
    Sequence(object).ThenCall([&] { calls += 'a'; }).ThenWait(0.004f).ThenCall([&] { calls += 'b'; }).Looped(3);
    app.Step();
    EXPECT_EQ(calls, "ababab");
}

TEST_F(TweenTest, IsKilledByTargetOrIdAndEndsSilentlyWithItsTarget) {
    auto& image = object.AddComponent<Image>();
    const Tween fade = tween::Fade(image, 0, 1).WhenCompleted([] { FAIL(); }).WhenKilled([] { FAIL(); });
    const Tween slide = Slide(1, 1).WhenCompleted([] { FAIL(); });
    const Tween named = tween::Fill(image, 0, 1).Named("Drain");
    // The fade targets the image component, not the object that carries it, so this kills the
    // slide and leaves the fade running.
    tween::Kill(object);
    tween::Kill("Drain");
    EXPECT_FALSE(slide.IsActive() || named.IsActive() || tween::IsTweening(object));
    EXPECT_TRUE(tween::IsTweening(image));

    Destroy(object);
    // Runs past the fade's one second: a tween whose target is gone must call neither its
    // completed nor its killed handler.
    app.Run(1.5f);
    EXPECT_FALSE(fade.IsActive() || fade.IsComplete());
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayThrowKillAndStartTweens) {
    Slide(1, 0).WhenCompleted([] { throw std::runtime_error("boom"); });
    // In the first step the first tween's exception is collected as an error and the second still
    // sets 2. Its callback kills the third before that can write 3, and the tween it starts waits
    // for the next step, which sets 4.
    Slide(2, 0).WhenCompleted([this] {
        tween::Kill(object);
        Slide(4, 0);
    });
    Slide(3, 0);
    EXPECT_EQ(X(), 0);
    app.Step();
    EXPECT_EQ(X(), 2);
    app.Step();
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

TEST_F(TweenTest, PausesAndKeepsRealTimeOnRequest) {
    Time::SetScale(0);
    // With the time scale at 0 only this unscaled slide advances; the scale tween below stays at
    // its start. The second spent paused adds nothing, so two halves of 0.5 s complete it.
    const Tween slide = Slide(1, 1).Unscaled();
    tween::Scale(object, 2.0f, 0.1f);
    app.Run(0.5f);
    slide.Pause();
    app.Run(1);
    EXPECT_NEAR(X(), 0.5f, 1e-3);
    EXPECT_EQ(object.LocalScale(), ONE);
    slide.Resume();
    app.Run(0.5f);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, TurnsTheShortestWayOrThroughTheWholeAngle) {
    // The tween is created before the rotation is reset, which works because it reads its start
    // only once it runs. The kill keeps it from turning the object in the next measurement.
    const auto halfWay = [this](const Tween& turn) {
        object.SetRotation(Quat());
        turn.Eased(Ease::Linear);
        app.Run(0.5f);
        tween::Kill(object);
        return object.EulerAngles().z;
    };
    // The short way to 300 is -60, so halfway is -30, reported as 330. Spin goes the whole 860,
    // and its half, 430, shows as 70.
    EXPECT_NEAR(halfWay(tween::Rotate(object, Vec3(0, 0, 300), 1)), 330, 0.1);
    EXPECT_NEAR(halfWay(tween::Spin(object, {0, 0, 860}, 1)), 70, 0.1);
    EXPECT_NEAR(halfWay(tween::RotateBy(object, {0, 0, 360}, 1)), 180, 0.1);
    // Relative turns add up rather than overwrite each other: the full 40 plus half of 60 gives
    // 70.
    tween::RotateBy(object, {0, 0, 40}, 0.1f);
    EXPECT_NEAR(halfWay(tween::RotateBy(object, {0, 0, 60}, 1)), 70, 0.1);
}

TEST_F(TweenTest, JumpsAndWobblesReachOutAndLandExactly) {
    tween::Jump(object, {0, 0, 10}, 3, 1, 1).Eased(Ease::Linear);
    tween::PunchScale(object, ONE * 0.5f, 1, 1);
    app.Run(0.5f);
    EXPECT_TRUE(NearPoint(object.Position(), {0, 3, 5}));
    EXPECT_TRUE(NearPoint(object.LocalScale(), ONE * 1.5f));
    // Lets the punch finish, so that the shake starts from a scale of ONE and must return there.
    app.Run(0.5f);
    tween::ShakeScale(object, 0.2f, 0.5f);
    app.Run(0.1f);
    EXPECT_NE(object.LocalScale(), ONE);
    app.Run(0.5f);
    EXPECT_EQ(object.Position(), Vec3(0, 0, 10));
    EXPECT_EQ(object.LocalScale(), ONE);
}

TEST(TweenPathTest, IsWalkedEvenlyThroughItsPoints) {
    const std::vector<Vec3> corner{{3, 0, 0}, {3, 1, 0}};
    // The path is 3 + 1 = 4 long, so half of it ends at x = 2; giving each segment equal time
    // would end at the corner.
    EXPECT_TRUE(NearPoint(TweenPath({}, corner, PathType::Linear, 10).At(0.5f), {2, 0, 0}));
    const std::vector<Vec3> roof{{1, 1, 0}, {2, 0, 0}};
    EXPECT_TRUE(NearPoint(TweenPath({}, roof, PathType::CatmullRom, 10).At(0.5f), {1, 1, 0}));
    // For a Bezier path each three points are two controls and an end: at the middle y is (3 * 4 +
    // 3 * 4) / 8 = 3. With a resolution of 0, below, the curve shrinks to the straight line from
    // start to end.
    const std::vector<Vec3> arch{{0, 4, 0}, {2, 4, 0}, {2, 0, 0}};
    EXPECT_TRUE(NearPoint(TweenPath({}, arch, PathType::CubicBezier, 10).At(0.5f), {1, 3, 0}));
    EXPECT_TRUE(NearPoint(TweenPath({}, arch, PathType::CubicBezier, 0).At(0.5f), {1, 0, 0}));
    EXPECT_EQ(TweenPath(ONE, {}, PathType::CatmullRom, 10).At(0.5f), ONE);
}

}  // namespace
}  // namespace engine
