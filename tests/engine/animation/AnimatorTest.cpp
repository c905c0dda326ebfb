/*
 * Checks the animator, which plays clips through a small state machine described in YAML.
 * Parameters set by the test choose the transitions and blends, each step of the app advances the
 * clips, and the results are read from the transforms under Figure. Clips also call operations on
 * other objects, counted by Listener, and states notify behaviours, written down by Diary.
 */
#include "engine/RegisterEngine.h"
#include "engine/animation/Animator.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using support::NearPoint;

struct Listener final : Component {
    // Registering the operation by name is what lets the clip events in the controller call it.
    static void Describe(TypeInfo<Listener>& type) { type.Operation("Hear", &Listener::Hear); }
    void Hear() { ++heard; }
    int heard = 0;
};

struct Diary final : StateBehaviour {
    void HandleStateEnter(Animator&) override { text += "in "; }
    void HandleStateExit(Animator&) override { text += "out "; }
    std::string text;
};

// Track positions are offsets from the authored pose: with Body at height 1, a y of 2 in jump
// means height 3. The events go to "..", the parent of Figure, where the Listener sits.
constexpr const char* CONTROLLER = R"(
parameters: {Speed: float, Jump: bool, Win: trigger}
clips:
  idle: {loop: true, tracks: {Tail: {rx: 5, optional: true}}}
  run:
    loop: true
    tracks:
      Leg: {z: {linear: [0, 4]}}
      Body/Arm: {z: {linear: [0, 4]}, phase: 0.5}
    events: [{at: 0, call: Hear, on: ..}]
  jump: {tracks: {Body: {y: 2, sx: 3, scale: 2}}}
  cheer: {length: 0.5, tracks: {Body: {ry: 90}}, events: [{at: 1, call: Hear, on: ..}]}
states:
  Move: {blend: Speed, clips: [[0, idle], [1, run]]}
  Jump: {clip: jump, behaviours: [Diary]}
  Cheer: cheer
transitions:
  - {to: Cheer, when: [Win], fade: 0}
  - {from: Move, to: Jump, when: [Jump], fade: 0.5}
  - {from: Jump, to: Move, when: [not Jump], fade: 0.5}
  - {from: Cheer, to: Move, after: 1, when: [Speed > 0.1]}
)";

class AnimatorTest : public testing::Test {
protected:
    // Members are initialised in the order of declaration, so the app must stay first and root
    // must come before the references taken from it.
    support::TestApp app{[](Registry& registry) {
                             RegisterEngine(registry);
                             registry.Add<Listener>();
                             registry.Add<Diary>();
                         },
                         {.files = {{"animations/figure.yaml", CONTROLLER}}}};
    SceneObject& root = app.Spawn(R"(
Listener:
children:
  - name: Figure
    Animator: {controller: animations/figure}
    children:
      - {name: Body, position: [0, 1, 0], children: [{name: Leg, position: [1, 0, 0]}, {name: Arm}]})");
    Animator& animator = *root.GetComponentInChildren<Animator>();
    SceneObject& body = *root.Find("Figure/Body");
    const int& heard = root.GetComponent<Listener>()->heard;
};

TEST_F(AnimatorTest, BlendsClipsOntoTheAuthoredPoseAndLeavesTheRestToCode) {
    animator.SetFloat(Animator::Id("Speed"), 0.5f);
    animator.SetFloat("Unknown", 3);
    app.Step();
    body.Find("Leg")->SetLocalScale(ONE * 7.0f);
    app.Step(14);
    // After 15 steps the run clip is a quarter through, so Leg has moved by 1, halved to 0.5 by
    // the blend with idle. Arm is half a pass ahead, at 3, which is halved to 1.5.
    EXPECT_TRUE(NearPoint(body.Find("Leg")->LocalPosition(), {1, 0, 0.5f}));
    EXPECT_TRUE(NearPoint(body.Find("Arm")->LocalPosition(), {0, 0, 1.5f}));
    // No track writes the scale of Leg, so the value set by code survives.
    EXPECT_EQ(body.Find("Leg")->LocalScale(), ONE * 7.0f);
}

TEST_F(AnimatorTest, CrossFadesSmoothlyEvenWhenInterrupted) {
    animator.SetBool("Jump", true);
    app.Run(0.25f);
    // Halfway through the fade, half of the offset applies: 1 + 0.5 * 2 = 2.
    EXPECT_NEAR(body.LocalPosition().y, 2, 0.01);
    animator.SetBool("Jump", false);
    app.Step();
    // The new fade has to begin at the pose reached so far, without a jump to either end.
    EXPECT_NEAR(body.LocalPosition().y, 2, 0.15);
    app.Run(0.5f);
    EXPECT_EQ(body.LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(animator.Behaviours().at(0).As<Diary>()->text, "in out ");

    animator.SetBool("Jump", true);
    app.Run(0.6f);
    EXPECT_EQ(body.LocalScale(), Vec3(3, 2, 2));
}

TEST_F(AnimatorTest, UsesUpTriggersAndRaisesEachEventOncePerPass) {
    animator.SetTrigger("Win");
    app.Run(2);
    // The way out of Cheer also asks for Speed above 0.1, so the state holds although its clip
    // ended long ago.
    EXPECT_EQ(animator.StateName(), "Cheer");
    EXPECT_FALSE(animator.GetBool("Win"));
    EXPECT_EQ(heard, 1);

    animator.SetFloat("Speed", 1);
    app.Run(2.5f);
    EXPECT_EQ(animator.StateName(), "Move");
    // Back in Move, the event at 0 is raised as the run clip starts and again on each new pass,
    // three times here on top of the one from Cheer.
    EXPECT_EQ(heard, 4);
}

TEST_F(AnimatorTest, StartsOverFromRestWhenEnabledAgain) {
    animator.Play("Jump");
    animator.SetBool("Jump", true);
    app.Step();
    root.SetActive(false);
    root.SetActive(true);
    app.Step();
    EXPECT_EQ(animator.StateName(), "Move");
    EXPECT_EQ(body.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(AnimatorTest, ReportsFaultyContent) {
    // A state with an unknown clip, a clip without length, and a condition on an undeclared
    // parameter.
    for (const char* bad : {"{states: {A: missing}}", "{clips: {a: {length: 0}}, states: {A: a}}",
                            "{clips: {a: ~}, states: {A: a}, transitions: [{to: A, when: [Nope]}]}"}) {
        EXPECT_THROW(app.Spawn(fmt::format("Animator: {{controller: {}}}", bad)), ContentError) << bad;
    }
    app.Spawn("Animator: {controller: {clips: {a: {tracks: {Wing: {x: 1}}}}, states: {A: a}}}");
    app.Step(3);
    // A track whose target is missing is reported once and not again in every step. The Tail track
    // in the controller above avoids this by being optional.
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
