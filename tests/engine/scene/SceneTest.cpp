/*
 * Checks the scene as components see it: poses and their arithmetic, partly to the bit, the order
 * of hooks, destruction, searches by type, scene loading, routines, delayed calls and events. Many
 * tests spawn objects from text, let frames pass with `app.Step()` and compare what the probes
 * traced. As `TakeTrace` empties the trace, each comparison covers just what came after the one
 * before, and a call without a comparison discards the set-up. `Routines` extends the fixture with
 * an owner to start routines and delayed calls on.
 */
#include <cstring>

#include "Probe.h"
#include "engine/scene/ParentSpace.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace kernel_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Scene : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so each has an app of its own.
    support::TestApp app{RegisterProbes};
};

TEST_F(Scene, SpaceIsLeftHandedWithEulerOrderZXY) {
    ExpectNear(FromEuler({0, 90, 0}) * FORWARD, RIGHT);
    ExpectNear(FromEuler({0, 90, 0}) * RIGHT, -FORWARD);
    // Turns about z first, then x, then y: right goes to up, up to forward, and forward back to
    // right. With x first, then y, then z, it would end at minus forward.
    ExpectNear(FromEuler({90, 90, 90}) * RIGHT, RIGHT);
    ExpectNear(FromEuler({90, 90, 0}) * UP, RIGHT);
    // Angles come back between 0 and 360: -30 as 330, 400 as 40 and -20 as 340.
    ExpectNear(ToEuler(FromEuler({-30, 400, -20})), {330, 40, 340});
    // Compared exactly, as the least rounding below zero could come back as an angle of nearly
    // 360.
    EXPECT_EQ(ToEuler(FromEuler({0, 0, 20}) * FromEuler({0, 0, -20})), Vec3{});
    ExpectNear(LookRotation({1, 1, 0}) * FORWARD, Normalized(Vec3{1, 1, 0}));
}

// Built for a processor with fused multiply-add, so that the compiler may fuse here if the build lets it. Every 64-bit
// ARM processor has it; an x86 one may not.
#if defined(__x86_64__)
[[gnu::target("fma"), gnu::noinline]]
#else
[[gnu::noinline]]
#endif
float SquareLessItsRounding(float a, float square) {
    // In two steps, the product is rounded to a float first, and taking away the same rounded
    // product leaves 0. Fused, the product goes unrounded into the subtraction, and its rounding
    // error is what remains.
    return a * a - square;
}

TEST_F(Scene, FloatsAreNotFused) {
#if defined(__x86_64__)
    // The function above may hold instructions that such a processor does not know, so it must not
    // be called there.
    if (!__builtin_cpu_supports("fma")) GTEST_SKIP() << "this processor cannot fuse";
#endif
    // The exact square is 1 + 2^-11 + 2^-24. The last term is half a float's step at 1 and is
    // rounded away, so a fused subtraction would give 2^-24 instead of 0. `volatile` keeps the
    // compiler from working the result out beforehand.
    volatile float a = 1 + 0x1p-12f;
    volatile float square = a * a;
    EXPECT_EQ(SquareLessItsRounding(a, square), 0);
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseEvenUnderAMirror) {
    for (const char* scale : {"[2, 2, 2]", "[-2, 2, 2]"}) {
        // The scale has the same size on all axes, so that the turned child is not sheared and can
        // keep a world scale of 3 on each. The second one mirrors x.
        auto& parent = app.Spawn(fmt::format("{{position: [1, 2, 3], rotation: [10, 90, 0], scale: {}}}", scale));
        auto& child = app.Spawn("{position: [5, 0, 0], rotation: [0, 30, 40], scale: 3}");
        // Keeps the world pose, unlike the calls with `Keep::LocalPose` further down, so the local
        // figures have to change.
        child.SetParent(parent);
        ExpectNear(child.Position(), {5, 0, 0});
        ExpectNear(child.EulerAngles(), {0, 30, 40});
        ExpectNear(child.LossyScale(), {3, 3, 3});
        ExpectNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3});

        // One unit up in world space, whichever way the parent is turned, takes the child from y =
        // 0 to y = 1.
        parent.Translate(UP, Space::World);
        ExpectNear(child.Position(), {5, 1, 0});
        // The parent would become its own grandchild, which must be refused.
        EXPECT_THROW(parent.SetParent(child), std::logic_error);
        // There is one child, so 1 is the first index past the end.
        EXPECT_THROW(parent.Child(1), std::out_of_range);
    }
}

// What moves every frame is read before its matrix is made again, and must read as that matrix will, to the bit.
TEST_F(Scene, APositionReadBeforeItsMatrixIsThatOfTheMatrix) {
    auto& parent = app.Spawn(
        "{position: [1.1, 2.3, -3.7], rotation: [10, 77, 3], scale: [1.3, -0.7, 2.9], children: [{name: Moved}, "
        "{name: Turned, rotation: [5, 6, 7], scale: 1.7}]}");
    for (const Vec3& place : {Vec3(0.1f, 0.2f, 0.3f), Vec3(-7.77f, 3.14159f, 1e-3f)}) {
        // `Turned` has a rotation and a scale of its own, which must have no part in its position.
        for (const char* name : {"Moved", "Turned"}) {
            SceneObject& child = *parent.Find(name);
            child.SetLocalPosition(place);
            // Has to come before `LocalToWorld`, which brings the matrix up to date; the other way
            // round, the early reading would not be put to the test.
            const Vec3 read = child.Position();
            EXPECT_EQ(read, Vec3(child.LocalToWorld()[3])) << name;
        }
        // The same for a root, where no parent's matrix comes in.
        parent.SetLocalPosition(place);
        const Vec3 read = parent.Position();
        EXPECT_EQ(read, Vec3(parent.LocalToWorld()[3]));
    }
}

// Taken once for many children, a parent's space must set them to the very figures that setting each alone would.
TEST_F(Scene, AParentSpaceSetsTheChildrensPosesToTheBit) {
    // Gives the value as 32-bit words, three for a `Vec3` and four for a `Quat`. Comparing the
    // floats themselves would take -0 and 0 for equal.
    const auto bits = [](const auto& value) {
        std::array<std::uint32_t, sizeof(value) / 4> figures;
        std::memcpy(figures.data(), &value, sizeof(value));
        return figures;
    };
    // The local pose of one object in a chain; a chain lists them from the root down.
    struct Above {
        Vec3 position;
        Vec3 rotation;
        Vec3 scale;
    };
    const std::vector<std::pair<const char*, std::vector<Above>>> chains{
        {"still", {{Vec3(0), Vec3(0), ONE}, {Vec3(0), Vec3(0), ONE}}},
        // Taking away a negative zero turns one into a positive zero, so no such parent may be left out.
        {"negative zero", {{Vec3(-0.0f, 0, -0.0f), Vec3(0), ONE}}},
        {"moved, turned and mirrored",
         {{{1.1f, 2.3f, -3.7f}, {10, 77, 3}, ONE},
          {Vec3(0), Vec3(0), {1.3f, -0.7f, 2.9f}},
          {{0.5f, 0, 0}, Vec3(0), ONE}}},
        {"deeper than it keeps", std::vector<Above>(9, {{0.3f, -1.7f, 0.2f}, {3, 20, -7}, {1.1f, 1, 0.9f}})},
    };
    // The first pose has negative zeros: -0 less 0 stays -0, while -0 less -0 gives 0. So the sign
    // of the result tells whether a parent's position was taken away.
    const std::vector<std::pair<Vec3, Quat>> poses{
        {{-0.0f, 0.5f, -0.0f}, FromEuler({30, 40, 50})},
        {{7.77f, -3.14159f, 1e-3f}, LookRotation({1, 1, 0}, {0, 0.6f, 0.8f})}};
    for (const auto& [name, aboves] : chains) {
        SCOPED_TRACE(name);
        SceneObject* parent = nullptr;
        for (const Above& above : aboves) {
            SceneObject& object = app.Spawn("{}");
            if (parent) object.SetParent(*parent, Keep::LocalPose);
            object.SetLocalPosition(above.position);
            object.SetLocalEulerAngles(above.rotation);
            object.SetLocalScale(above.scale);
            parent = &object;
        }
        SceneObject& byItself = app.Spawn("{}");
        SceneObject& inSpace = app.Spawn("{}");
        // Both children start alike below the same parent, and differ just in how their pose is
        // set: one by the object's own setters, the other through the space.
        byItself.SetParent(*parent, Keep::LocalPose);
        inSpace.SetParent(*parent, Keep::LocalPose);
        // Made when the whole chain has its poses, and then used for each pose in turn.
        const ParentSpace space(parent);
        ASSERT_TRUE(space.Holds(inSpace));
        // The space is for children of that parent, not for the parent itself.
        EXPECT_FALSE(space.Holds(*parent));
        for (const auto& [position, rotation] : poses) {
            byItself.SetPosition(position);
            byItself.SetRotation(rotation);
            space.SetPose(inSpace, position, rotation);
            EXPECT_EQ(bits(inSpace.LocalPosition()), bits(byItself.LocalPosition()));
            EXPECT_EQ(bits(inSpace.LocalRotation()), bits(byItself.LocalRotation()));
        }
    }
    SceneObject& root = app.Spawn("{}");
    // Without a parent, world and local pose are the same, so the figures must go through
    // untouched, the negative zero included.
    ParentSpace().SetPose(root, {1, -0.0f, 2}, FromEuler({0, 90, 0}));
    EXPECT_EQ(bits(root.LocalPosition()), bits(Vec3(1, -0.0f, 2)));
    EXPECT_EQ(bits(root.LocalRotation()), bits(FromEuler({0, 90, 0})));
}

TEST_F(Scene, DestroyWaitsForTheEndOfTheFrameAndDestroyNowDoesNot) {
    Ref<SceneObject> later = app.Spawn("{name: Later, children: [{name: Child, Probe: }]}");
    const Ref<Probe> probe = later->GetComponentInChildren<Probe>();
    TakeTrace();
    Destroy(later);
    // `Destroy` has only put the object down for the end of the frame, so until the step a search
    // still finds its probe.
    EXPECT_EQ(FindComponent<Probe>(), probe);
    app.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("Child.disable", "Child.destroy"));
    // References to what was destroyed turn empty by themselves, and using one throws, as the next
    // line expects.
    EXPECT_FALSE(later || probe || FindComponent<Probe>());
    EXPECT_THROW(probe->Add(1), std::logic_error);

    // A plain reference, since a `Ref` would refuse access once the probe is destroyed. It may be
    // read only until the frame ends.
    Probe& running = *app.Spawn("Probe: {number: 7}").GetComponent<Probe>();
    DestroyNow(running.Object());
    EXPECT_FALSE(Ref(running));
    EXPECT_EQ(running.number, 7) << "the memory lasts to the end of the frame";
    EXPECT_FALSE(probe) << "a reused slot does not revive old references";
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(Scene, WhatIsDestroyedInTheFrameOfItsCreationNeverStarts) {
    // Created and enabled inside `Spawn`, but still there while the next frame runs. Neither
    // `start` nor any update may show in the trace, although the object is destroyed only at the
    // end.
    Destroy(app.Spawn("{name: A, Stepper: }"));
    app.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("A.create", "A.enable", "A.disable", "A.destroy"));

    Probe& owner = CreateObject("Owner").AddComponent<Probe>();
    // Here the object is both made and destroyed in the middle of a frame, by a delayed call.
    owner.Invoke("spawn", 0, [this] { Destroy(app.Spawn("{name: B, Stepper: }")); });
    TakeTrace();
    app.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("B.create", "B.enable", "B.disable", "B.destroy"));
}

TEST_F(Scene, HooksRunInsideTheCopyFromAListCollectedFirst) {
    app.Spawn("{name: A, Disowner: , children: [{name: B, Probe: }, {name: C, Probe: {enabled: false}}]}");
    // Creating A moves B out to the root, and B still gets its hooks in its old place. C shows
    // that `enabled: false` withholds `enable` but not `create`.
    EXPECT_THAT(TakeTrace(), ElementsAre("A.create", "B.create", "C.create", "A.enable", "B.enable"));
}

TEST_F(Scene, TheFirstHookOfACopyFindsAllOfIt) {
    app.Spawn("{name: A, Counter: , children: [{name: B, Probe: }, {name: C, active: false, Probe: }]}");
    // A's hook runs before "B.create" and still finds B, so the whole copy must exist before its
    // first hook runs. C counts among the three but, being on an inactive object, gets no hook.
    EXPECT_THAT(TakeTrace(), ElementsAre("A.create finds 2 of 3", "B.create", "A.enable", "B.enable"));
}

TEST_F(Scene, ASearchByTypeFindsSubtypesInTheOrderTheyWereMade) {
    app.Spawn(
        "children: [{name: A, Stepper: }, {name: B, Probe: }, {name: C, active: false, Probe: }, {name: D, Stepper: "
        "}]");
    std::vector<std::string> names;
    for (const Ref<Probe>& probe : FindComponents<Probe>()) names.push_back(probe->Object().Name());
    // A and D share a type, yet B stands between them: the order is that of making, not by type. C
    // is inactive and left out.
    EXPECT_THAT(names, ElementsAre("A", "B", "D"));
}

// A search goes by the type that each component recorded, and must still find what a cast would: bases that a class
// does not name in its `Describe`, interfaces beside `Component`, and the same again once the answer is known.
TEST_F(Scene, ASearchByTypeFindsWhatACastWouldFind) {
    const SceneObject& object = app.Spawn("{Stepper: , Quiet: , Probe: , RectTransform: , Canvas: , Label: }");
    const auto expectLikeACastOf = [&]<class T>(std::type_identity<T>) {
        std::vector<const void*> cast, found;
        // The cast gives the answer to compare with. Each match is turned into a `T*` before it is
        // stored, so that for a base beside `Component`, such as `Poked`, both lists hold the
        // address of that base.
        for (Component* component : object.Components()) {
            if (T* match = dynamic_cast<T*>(component)) cast.push_back(match);
        }
        for (const Ref<T>& match : object.GetComponents<T>()) found.push_back(match.Get());
        EXPECT_EQ(found, cast) << FullTypeName(typeid(T));
        EXPECT_EQ(object.GetComponent<T>().Get(), cast.empty() ? nullptr : cast.front());
        // This object is the only one spawned, so searches through the whole scene must find as
        // many. They are not tried for `Component` itself, const or not.
        if constexpr (!std::is_same_v<std::remove_const_t<T>, Component>) {
            EXPECT_EQ(FindComponents<T>().size(), cast.size());
            EXPECT_EQ(FindComponent<T>().Get(), cast.empty() ? nullptr : cast.front());
        }
    };
    // A search by `const T` answers as the search by `T`.
    const auto expectLikeACast = [&]<class T>(std::type_identity<T> type) {
        expectLikeACastOf(type);
        expectLikeACastOf(std::type_identity<const T>());
    };
    for (int time = 0; time < 2; ++time) {
        expectLikeACast(std::type_identity<Component>());
        expectLikeACast(std::type_identity<Probe>());
        expectLikeACast(std::type_identity<Stepper>());
        // The object has none, so the lists must be empty and the single searches give null.
        expectLikeACast(std::type_identity<EarlyStepper>());
        expectLikeACast(std::type_identity<Quiet>());
        expectLikeACast(std::type_identity<Poked>());
        expectLikeACast(std::type_identity<UiComponent>());
        expectLikeACast(std::type_identity<Graphic>());
        expectLikeACast(std::type_identity<Canvas>());
        expectLikeACast(std::type_identity<RectTransform>());
        expectLikeACast(std::type_identity<Label>());
    }
}

/// Nothing registers or describes it before the test looks it up.
class LookedUpFirst final : public Probe {};

// A lookup takes the bare type; what describes it later must describe that same one, or a final class goes unfound.
TEST_F(Scene, ATypeLookedUpBeforeItIsDescribedIsTheOneDescribed) {
    SceneObject& object = app.Spawn("Probe: ");
    // Has to come first, so that the type is met by a search before anything describes it.
    EXPECT_FALSE(object.GetComponent<LookedUpFirst>());
    const Type& type = TypeOf<LookedUpFirst>();
    // Compares addresses: there must be one `Type` object, so that whatever kept the bare type
    // from the search above sees the description too.
    EXPECT_EQ(&type, &detail::BareTypeOf<LookedUpFirst>());
    EXPECT_TRUE(type.IsA(TypeOf<Probe>()));
    const LookedUpFirst& added = object.AddComponent<LookedUpFirst>();
    EXPECT_EQ(object.GetComponent<LookedUpFirst>().Get(), &added);
}

TEST_F(Scene, AnAddedComponentIsCreatedInsideTheCallUnlessItsObjectIsInactive) {
    CreateObject("A").AddComponent<Stepper>();
    EXPECT_THAT(TakeTrace(), ElementsAre("A.create", "A.enable"));
    SceneObject& later = CreateObject("B");
    later.SetActive(false);
    // A component on an inactive object can be used at once, though its hooks have yet to run;
    // they follow when the object is activated.
    later.AddComponent<Probe>().Add(1);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    later.SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("B.create", "B.enable"));
    app.Step();
    // A's `start` waited for the frame although it was enabled long before. B is a plain `Probe`
    // and has no hooks in a frame.
    EXPECT_THAT(TakeTrace(), ElementsAre("A.start", "A.fixed", "A.update", "A.late"));
}

TEST_F(Scene, AnInactiveObjectIsCreatedAtItsFirstActivationOnly) {
    auto& object = app.Spawn("{name: A, active: false, Stepper: }");
    app.Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_FALSE(FindComponent<Probe>());

    object.SetActive(true);
    app.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("A.create", "A.enable", "A.start", "A.fixed", "A.update", "A.late"));
    object.SetActive(false);
    object.SetActive(true);
    app.Step();
    // Switching off and on again repeats `enable`, but neither `create` nor `start`.
    EXPECT_THAT(TakeTrace(), ElementsAre("A.disable", "A.enable", "A.fixed", "A.update", "A.late"));
}

TEST_F(Scene, ADeclaredOrderHoldsForItsHookOnly) {
    app.Spawn("children: [{name: A, Stepper: }, {name: B, EarlyStepper: }]");
    app.Step();
    // B comes before A in `start` alone; in every other hook A, which was made first, goes first.
    EXPECT_THAT(TakeTrace(), ElementsAre("A.create", "B.create", "A.enable", "B.enable", "B.start", "A.start",
                                         "A.fixed", "B.fixed", "A.update", "B.update", "A.late", "B.late"));
}

TEST_F(Scene, AnExceptionEndsOneHook) {
    app.Spawn("children: [{name: A, Stepper: {throwsIn: update}}, {name: B, Stepper: }]");
    app.Step();
    // B's update in the same frame and A's own later hook must both run in spite of the throw. A
    // superset is enough, as the other hooks do not matter here.
    EXPECT_THAT(TakeTrace(), ::testing::IsSupersetOf({"B.update", "A.late"}));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("thrown on purpose")));
}

TEST_F(Scene, FixedStepsCoverEachFrameExactly) {
    struct Mover : Component {
        void FixedUpdate() override {
            // Inside `FixedUpdate` this is the length of the fixed step, so the sum over a frame
            // is the time that its steps covered.
            distance += Time::Delta();
            longest = std::max(longest, Time::Delta());
        }
        float distance = 0;
        float longest = 0;
    };
    auto& mover = CreateObject("Mover").AddComponent<Mover>();
    // The last case asks for 4/60 of a second in one frame. However it is divided, the steps must
    // add up to that, with none longer than the setting allows.
    for (const auto& [frameTime, scale] : {std::pair{1.0 / 144, 1.0f}, {1.0 / 30, 1.0f}, {1.0 / 60, 4.0f}}) {
        app.Device().clock->frameTime = frameTime;
        Time::SetScale(scale);
        mover.distance = 0;
        app.Step();
        EXPECT_NEAR(mover.distance, frameTime * scale, 1e-6);
        EXPECT_LE(mover.longest, App().Settings().maxFixedStep);
    }
}

TEST_F(Scene, ALoadIsHeldAtNineTenthsAndKeptObjectsSurviveIt) {
    // The scene at index 1 of the settings needs a file to be loaded from.
    app.AddFile(App().Settings().scenes[1] + ".yaml", "children: [{name: New, Stepper: }]");
    const Ref<SceneObject> dropped = CreateObject("Dropped");
    const Ref<SceneObject> kept = CreateObject("Kept");
    KeepAcrossScenes(*kept);
    // The subscription belongs to `kept` and ends with it, so "loaded 1" in the trace also shows
    // that the object lived through the load.
    Scenes::OnLoaded.Subscribe(kept, [](int index) { Trace(fmt::format("loaded {}", index)); });

    const auto load = Scenes::LoadAsync(1);
    load->allowActivation = false;
    // Several frames pass, yet progress must stop at 0.9 and the old scene must stay until
    // activation is allowed.
    app.Step(5);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(dropped);

    load->allowActivation = true;
    app.Step();
    EXPECT_TRUE(load->isDone && kept && !dropped);
    // The new objects are created and enabled before the event is raised, and start after it, all
    // within one step.
    EXPECT_THAT(TakeTrace(), ElementsAre("New.create", "New.enable", "loaded 1", "New.start", "New.fixed", "New.update",
                                         "New.late"));
}

// Routines and delayed calls

Routine Say(std::string word, float after) {
    // `word` is a parameter by value, so the routine keeps its own copy across the wait, when a
    // caller's temporary would be gone.
    co_await Seconds(after);
    Trace(word);
}

// Waits for another routine and goes on when that has ended. With "inner" it traces "begin",
// "inner" and "drawn", the last after the late updates.
Routine SayAround(std::string word) {
    Trace("begin");
    co_await Say(word, 0);
    co_await EndOfFrame();
    Trace("drawn");
}

Routine Fail() {
    // Gets the throw out of `StartRoutine` and into the resumption in a later frame.
    co_await NextFrame();
    throw std::runtime_error("thrown on purpose");
}

Routine DestroySelf(Ref<Component> owner) {
    co_await NextFrame();
    DestroyNow(owner->Object());
    // The body runs on to its next wait although its owner is gone, and must not be resumed from
    // there.
    Trace("survived");
    co_await NextFrame();
    Trace("resumed after destruction");
}

class Routines : public Scene {
protected:
    // `owner` is made when the fixture is constructed, before this runs, so its "create" and
    // "enable" are dropped here.
    void SetUp() override { TakeTrace(); }

    Probe& owner = CreateObject("Owner").AddComponent<Probe>();
};

TEST_F(Routines, RunToTheirFirstWaitAndResumeBetweenUpdateAndLateUpdate) {
    app.Spawn("{name: S, Stepper: }");
    // Gets the start of S over with, so that the trace below holds an ordinary frame.
    app.Step();
    TakeTrace();
    owner.Invoke("call", 0, [] { Trace("call"); });
    owner.StartRoutine(SayAround("inner"));
    EXPECT_THAT(TakeTrace(), ElementsAre("begin"));
    app.Step();
    // The routine goes before the delayed call, although the call was asked for first.
    EXPECT_THAT(TakeTrace(), ElementsAre("S.fixed", "S.update", "inner", "call", "S.late", "drawn"));
}

TEST_F(Routines, ThoseDueTogetherResumeInTheOrderTheyBeganToWait) {
    owner.StartRoutine(Say("first", 1));
    owner.StartRoutine(Say("second", 0.999f));
    // At 1/60 of a second a step, 59 steps make 0.983 seconds, short of both waits. The 60th
    // passes 0.999 and 1 together, and then the order of waiting decides, not the shorter time.
    app.Step(59);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    app.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("first", "second"));
}

TEST_F(Routines, EndWhenStoppedOrDeactivatedWhileDelayedCallsGoOn) {
    const RoutineHandle stopped = owner.StartRoutine(Say("stopped", 0));
    owner.StopRoutine(stopped);
    const RoutineHandle running = owner.StartRoutine(Say("deactivated", 0));
    EXPECT_TRUE(running.IsRunning());
    owner.Invoke("kept", 0, [] { Trace("kept"); });
    owner.Invoke("cancelled", 0, [] { Trace("cancelled"); });
    owner.CancelInvoke("cancelled");

    // Ends the routine that is still waiting, but not the delayed call "kept".
    owner.Object().SetActive(false);
    // On an inactive object the routine must not even begin: it would trace "begin" inside the
    // call, and the trace below has none.
    EXPECT_FALSE(owner.StartRoutine(SayAround("inactive")).IsRunning());
    owner.Object().SetActive(true);
    app.Step(2);
    // Stopping a routine that has long ended must do no harm.
    owner.StopRoutine(stopped);
    EXPECT_THAT(TakeTrace(), ElementsAre("Owner.disable", "Owner.enable", "kept"));
}

TEST_F(Routines, NothingStartedWithinAFrameWaitsLessThanTheNextOne) {
    struct Starter final : Component {
        static Routine TraceFrame(const int* frame) {
            co_await Seconds(0);
            Trace(fmt::format("routine {}", *frame));
        }
        void Update() override {
            // Counts every frame, but starts things in the first alone.
            if (++frame != 1) return;
            StartRoutine(TraceFrame(&frame));
            Invoke("call", 0, [this] {
                Trace(fmt::format("call {}", frame));
                // Asked for during the call in frame 2, so it must wait until frame 3, though its
                // delay is 0.
                Invoke("inner", 0, [this] { Trace(fmt::format("inner {}", frame)); });
            });
        }
        int frame = 0;
    };
    CreateObject("S").AddComponent<Starter>();
    app.Step(4);
    EXPECT_THAT(TakeTrace(), ElementsAre("routine 2", "call 2", "inner 3"));
}

TEST_F(Routines, OneThatStopsItselfEndsAtItsNextWait) {
    // Takes the handle by pointer, because it is assigned only when `StartRoutine` returns. A
    // parameter is copied into the routine, whereas a capture would stay behind in the lambda.
    const auto stopSelf = [](const RoutineHandle* self) -> Routine {
        // Needed before `self` is used: up to here the routine runs inside `StartRoutine`, and the
        // handle is not set yet.
        co_await NextFrame();
        self->Stop();
        Trace("stopped");
        co_await NextFrame();
        Trace("resumed");
    };
    RoutineHandle handle;
    handle = owner.StartRoutine(stopSelf(&handle));
    app.Step(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("stopped"));
}

TEST_F(Routines, MayThrowOrDestroyTheirOwner) {
    owner.StartRoutine(Fail());
    // Due in the same frame as the failing routine before it, and must be resumed in spite of that
    // failure.
    owner.StartRoutine(DestroySelf(owner));
    // Must not run once its owner is destroyed.
    owner.Invoke("lost", 1, [] { Trace("lost"); });
    app.Run(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("Owner.disable", "Owner.destroy", "survived"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("thrown on purpose")));
}

// Events

TEST_F(Scene, EventsAllowDuplicatesAndEndWithTheirOwner) {
    Event<int> event;
    Probe& probe = CreateObject("A").AddComponent<Probe>();
    event.Subscribe(&probe, &Probe::Add);
    // The same handler twice counts twice: raising 1 adds 2. One is then unsubscribed, so raising
    // 10 adds 10, which makes 12. The 100 comes after the owner's end and adds nothing.
    event.Subscribe(&probe, &Probe::Add);
    event.Raise(1);
    event.Unsubscribe(&probe, &Probe::Add);
    event.Raise(10);
    DestroyNow(probe.Object());
    event.Raise(100);
    EXPECT_EQ(probe.number, 12);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(Scene, EventsAreRaisedFromASnapshotAndReentrantly) {
    Event<int> event;
    // Declared ahead, so that the second handler can refer to `third` before that one is
    // subscribed.
    Subscription first{}, third{};
    first = event.Subscribe(ApplicationLifetime(), [](int depth) { Trace(fmt::format("first {}", depth)); });
    event.Subscribe(ApplicationLifetime(), [&](int depth) {
        Trace(fmt::format("second {}", depth));
        // Both are unsubscribed while the outer raise is under way. That raise still reaches
        // "third 0" from its snapshot, while the inner one starts afresh and finds just the second
        // handler.
        event.Unsubscribe(first);
        event.Unsubscribe(third);
        // Raises once more from the outer call only; without the condition it would go on without
        // end.
        if (depth == 0) event.Raise(1);
    });
    third = event.Subscribe(ApplicationLifetime(), [](int depth) { Trace(fmt::format("third {}", depth)); });
    event.Raise(0);
    EXPECT_THAT(TakeTrace(), ElementsAre("first 0", "second 0", "second 1", "third 0"));
}

}  // namespace
}  // namespace kernel_test
