/*
 * Checks destruction that is entered again from within: while a tree or a component is being taken
 * down, a hook destroys, adds or moves objects around it. The fixture puts a `Meddler` on a child;
 * a test tells it what to do, clears the trace, starts the destruction and compares the hooks that
 * the probes got. The last test instead reads from a canvas after its object has gone.
 */
#include "Probe.h"
#include "engine/ui/Canvas.h"

namespace kernel_test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

/// Does what a test tells it to while it is being switched off.
class Meddler final : public Component {
public:
    // Does nothing unless a test sets it. An empty `std::function` would throw when called, and
    // not each test that destroys the child gives it work.
    std::function<void()> whenDisabled = [] {};

private:
    void HandleDisable() override { whenDisabled(); }
};

/// Renderers, colliders and canvases leave their systems' lists in `HandleDisable`, so none may be freed without it.
class Reentry : public ::testing::Test {
protected:
    static Probe& AddProbe(std::string name, Ref<SceneObject> parent) {
        return CreateObject(std::move(name), parent).AddComponent<Probe>();
    }

    // Stands before the objects, as members are initialised in the order of their declaration.
    support::TestApp app{RegisterProbes};
    SceneObject& parent = CreateObject("Parent");
    SceneObject& child = CreateObject("Child", parent);
    Meddler& meddler = child.AddComponent<Meddler>();
};

TEST_F(Reentry, AHookMayDestroyTheParentOfWhatIsBeingDestroyed) {
    class Witness final : public Probe {
        // Would trace "Child.orphaned" if the parent, which the meddler destroys meanwhile, were
        // gone before the child's own hook had run.
        void HandleDestroy() override { Note(Object().Parent() ? "destroy" : "orphaned"); }
    };
    child.AddComponent<Witness>();
    meddler.whenDisabled = [&] { DestroyNow(parent); };
    TakeTrace();
    DestroyNow(child);
    EXPECT_THAT(TakeTrace(), ElementsAre("Child.disable", "Child.destroy"));
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(Reentry, AHookMayDestroyTheObjectOfAComponentThatIsBeingRemoved) {
    child.AddComponent<Probe>();
    // Takes down the whole child, the meddler included, while the meddler's own removal is under
    // way. The probe beside it must still get each hook once.
    meddler.whenDisabled = [&] { DestroyNow(child); };
    TakeTrace();
    DestroyComponentNow(meddler);
    EXPECT_THAT(TakeTrace(), ElementsAre("Child.disable", "Child.destroy"));
}

TEST_F(Reentry, WhatAHookAddsToADyingTreeGetsItsHooksWhereverThatTreeWasMoved) {
    Probe& late = AddProbe("Late", nullptr);
    meddler.whenDisabled = [&] {
        // Three changes to a tree that is already dying: a new object joins it, the child leaves
        // it, and `Late`, which stood outside, goes in below the child. All of them must be gone
        // in the end.
        AddProbe("New", parent);
        child.SetParent(nullptr);
        late.Object().SetParent(child);
    };
    // Drops the creation of `Late`, while that of `New` falls inside the destruction and is
    // expected below.
    TakeTrace();
    DestroyNow(parent);
    EXPECT_THAT(TakeTrace(), UnorderedElementsAre("New.create", "New.enable", "New.disable", "New.destroy",
                                                  "Late.disable", "Late.destroy"));
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(Reentry, AHandlerMayGoOnUsingTheCanvasThatItDestroyed) {
    const Canvas& canvas = child.AddComponent<Canvas>();
    const float scale = canvas.ScaleFactor();
    DestroyNow(child);
    // The reference outlasts the component, since the memory stays until the end of the frame;
    // hence no step comes between.
    EXPECT_EQ(canvas.ScaleFactor(), scale);
}

}  // namespace
}  // namespace kernel_test
