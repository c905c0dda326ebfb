/*
 * Records which hooks ran on which object, in one list of strings that all probes share, so that a
 * test can compare a whole sequence at once. A probe's hooks go through `Note`, which appends a
 * line by `Trace`; the test takes the list with `TakeTrace`, which also empties it. The subclasses
 * vary what a hook does or how the type is made known. An app set up with `RegisterProbes` can
 * make them from scene text by name, beside the engine's own types.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/RegisterEngine.h"
#include "engine/content/Action.h"
#include "support/TestApp.h"

namespace kernel_test {

using namespace engine;

/// What the probes have been told, as "Name.hook".
inline std::vector<std::string> TakeTrace() {
    // Leaves an empty list behind, so a second call gives just what was traced since the first.
    // Tests also call it to drop what their set-up traced.
    return std::exchange(System<std::vector<std::string>>(), {});
}

inline void Trace(std::string line) {
    System<std::vector<std::string>>().push_back(std::move(line));
}

// No component but a plain struct with a description of its own, which gives `Probe::link` fields
// within a field.
struct Link {
    static void Describe(TypeInfo<Link>& type) {
        type.Field("to", &Link::to);
        type.Field("weight", &Link::weight);
    }

    Ref<SceneObject> to;
    float weight = 1;
};

/// Traces its notifications, and has a field of each kind.
class Probe : public Component {
public:
    static void Describe(TypeInfo<Probe>& type) {
        // The strings are the names that scene text goes by, as in `Probe: {number: 7}`.
        type.Field("number", &Probe::number);
        type.Field("key", &Probe::key);
        type.Field("other", &Probe::other);
        type.Field("all", &Probe::all);
        type.Field("link", &Probe::link);
        type.Field("text", &Probe::text);
        type.Field("onPoke", &Probe::onPoke);
        type.Field("throwsIn", &Probe::throwsIn);
        type.Operation("Add", &Probe::Add);
    }

    void Add(int amount) { number += amount; }

    int number = 0;
    Key key = Key::None;
    Ref<Probe> other;
    std::vector<Ref<Probe>> all;
    Link link;
    std::shared_ptr<TextAsset> text;
    Action onPoke;
    std::string throwsIn;

protected:
    void Note(std::string_view hook) {
        // Traced before the throw below, so that a hook that fails still leaves its line: `update`
        // on an object A gives "A.update" either way.
        Trace(fmt::format("{}.{}", Object().Name(), hook));
        if (hook == throwsIn) throw std::runtime_error("thrown on purpose");
    }

    void HandleCreate() override { Note("create"); }
    void HandleEnable() override { Note("enable"); }
    void HandleDisable() override { Note("disable"); }
    void HandleDestroy() override { Note("destroy"); }
    void HandlePause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void HandleQuit() override { Note("quit"); }
};

// Adds the hooks that run as frames pass. They are kept out of `Probe`, so that a trace of plain
// probes shows creation, switching and destruction alone.
class Stepper : public Probe {
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
};

// Behaves as its base does; the separate type is there to be given an order of its own in
// `RegisterProbes`.
class EarlyStepper final : public Stepper {};

/// Hands its first child to the scene while it is being created.
class Disowner final : public Probe {
    void HandleCreate() override {
        Probe::HandleCreate();
        // Makes the child a root while the hooks of the copy are still being run. There must be a
        // child, as `Child` throws for an index past the end.
        Object().Child(0).SetParent(nullptr);
    }
};

/// Tells how many probes can be found when it is created: those that are active, and all.
class Counter final : public Probe {
    void HandleCreate() override {
        // This line stands in place of the plain "create". The first search covers the active
        // probes of the scene, the second this object and those below it, inactive ones too.
        Note(fmt::format("create finds {} of {}", FindComponents<Probe>().size(),
                         Object().GetComponentsInChildren<Probe>(Search::IncludeInactive).size()));
    }
};

/// An interface beside `Component`.
class Poked {
public:
    virtual ~Poked() = default;
    virtual int Pokes() const = 0;
};

/// Describes itself without naming its base, as a class may.
class Quiet final : public Probe, public Poked {
public:
    // Hides `Probe::Describe`, which the class would otherwise inherit, so nothing in it tells
    // that it is a `Probe`.
    static void Describe(TypeInfo<Quiet>& /*type*/) {}
    int Pokes() const override { return 1; }
};

inline void RegisterProbes(Registry& registry) {
    RegisterEngine(registry);
    registry.Add<Probe>();
    registry.Add<Stepper>();
    // Orders `Start` alone; the updates of the two types keep the order they would have without
    // it.
    registry.Add<EarlyStepper>().Before<Stepper>(Hook::Start);
    registry.Add<Disowner>();
    registry.Add<Counter>();
    registry.Add<Quiet>();
}

inline void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << fmt::format("{} {} {}", actual.x, actual.y, actual.z);
}

}  // namespace kernel_test
