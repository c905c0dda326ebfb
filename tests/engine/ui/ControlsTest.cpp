/*
 * Works a loaded scene of controls by simulated presses, drags and typing, then checks what the
 * controls report. Tests find controls by path, turn their rectangles into screen points and
 * subscribe through Watch, which writes clicks and values into one log; comparing that log checks
 * order and number as well as content. Other tests change the scene between presses, to see that
 * the event system answers for the present state.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/RegisterEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "support/Ui.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;
using support::Tap;

/// The gallery's panel of controls, worked by touches.
class UiControls : public testing::Test {
protected:
    UiControls() {
        app.LoadScene("gallery/ui");
        app.Step();
    }

    // Neither lookup is checked, so the path must name an object that can be found and that
    // carries a T.
    template <class T>
    static T& Get(std::string_view path) {
        return *FindObject(path)->GetComponent<T>();
    }
    // The fraction runs from the rectangle's min corner at 0 to its max corner at 1. It is not
    // clamped, so 1.05 or 3 gives a point outside, which the drag tests use.
    static Vec2 PointOf(std::string_view path, Vec2 fraction = Vec2(0.5f)) {
        const Rect box = Get<RectTransform>(path).WorldRect();
        return box.min + box.size * fraction;
    }
    Button& Watch(std::string name) {
        Button& button = Get<Button>(name);
        // The lambda keeps its own copy of name because it runs long after this call returns. Each
        // call adds another handler, so watching a button twice would log its clicks twice.
        button.onClick.Subscribe(button, [this, name] { log.push_back(name); });
        return button;
    }
    template <class T>
    void Watch(Event<T>& event) {
        event.Subscribe(ApplicationLifetime(), [this](T value) { log.push_back(fmt::format("{}", value)); });
    }

    support::TestApp app{RegisterEngine};
    Log log;
};

TEST_F(UiControls, AButtonClicksOnlyWhenReleasedOverItAndGivesMeanwhile) {
    Button& button = Watch("Unlock");
    app.Press(PointOf("Unlock"));
    app.Run(0.1f);
    EXPECT_LT(button.DrawnScale(), 0.95f);
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverUi(0));
    // The finger leaves the button before it lifts, so the release must restore the scale without
    // a click.
    app.MoveTo(PointOf("Video"));
    app.Release();
    app.Run(0.2f);
    EXPECT_EQ(button.DrawnScale(), 1);
    EXPECT_EQ(log, Log{});

    Tap(app, button);
    EXPECT_EQ(log, Log{"Unlock"});
}

TEST_F(UiControls, ContentBindsAClickThatWakesADeadButton) {
    Watch("Locked");
    Tap(app, "Locked");
    EXPECT_EQ(log, Log{});
    // Nothing in this test links the two buttons; the loaded scene does, and Locked answers only
    // after Video has been tapped.
    Tap(app, "Video");
    Tap(app, "Locked");
    EXPECT_EQ(log, Log{"Locked"});
}

TEST_F(UiControls, AGroupsThreeSwitchesAreIndependent) {
    Watch("Unlock");
    const Vec2 point = PointOf("Unlock");
    auto& group = FindObject("Choices")->AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    app.Tap(point);
    group.SetInteractable(false);
    app.Tap(point);
    // One entry from two taps: a fully transparent group still takes clicks, a non-interactable
    // one does not. The raycast below still hits the button, so being hit and being clickable are
    // separate matters.
    EXPECT_EQ(log, Log{"Unlock"});
    EXPECT_EQ(EventSystem::Instance().Raycast(point), FindObject("Unlock"));
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::Instance().Raycast(point), FindObject("Panel"));
    EXPECT_FALSE(EventSystem::Instance().Raycast({1, 1})) << "the sky is no raycast target";
}

// What presses can reach is kept from one press to the next, so each of these must be seen by the next.
TEST_F(UiControls, APressSeesEveryChangeSinceTheLastOne) {
    // Looks the object up on each call, because every case spawns a new Spot and destroys the last
    // one.
    const auto spot = [] { return FindObject("Spot"); };
    const struct {
        const char* change;
        std::function<void()> make;
        Vec2 point;
        const char* hit;  ///< Null for none of ours.
    } cases[] = {
        {"nothing", [] {}, {50, 50}, "Spot"},
        {"its target switched off",
         [&] { spot()->GetComponent<Graphic>()->SetRaycastTarget(false); },
         {50, 50},
         nullptr},
        {"its graphic disabled", [&] { spot()->GetComponent<Graphic>()->SetEnabled(false); }, {50, 50}, nullptr},
        {"it switched off", [&] { spot()->SetActive(false); }, {50, 50}, nullptr},
        {"its group letting presses through",
         [] { FindObject("Clip")->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {50, 50},
         nullptr},
        {"a target added in front",
         [] {
             auto& top = CreateObject("Top", FindObject("Clip")).AddComponent<Graphic>();
             top.SetRaycastTarget(true);
             top.GetRect().SetSize({200, 200});
         },
         {50, 50},
         "Top"},
        {"it moved, which needs no mark",
         [&] {
             // Spot then covers x from 50 to 150, so 120 hits it only if the new position is used.
             spot()->Translate({50, 0, 0});
         },
         {120, 50},
         "Spot"},
        {"it moved out of the mask",
         [&] {
             // Spot then covers 250 to 350 and does contain 300, but its parent's mask ends at
             // 200.
             spot()->Translate({250, 0, 0});
         },
         {300, 50},
         nullptr},
    };
    for (const auto& [change, make, point, hit] : cases) {
        // The sort order puts this canvas in front of the gallery, which would otherwise take the
        // press at the same point.
        SceneObject& canvas = app.Spawn(R"(Canvas: {sortOrder: 5}
children: [{name: Clip, RectTransform: {anchor: bottom-left, size: 200}, Mask: , CanvasGroup: , children: [
             {name: Spot, RectTransform: {anchor: bottom-left, size: 100}, Graphic: {raycastTarget: true}}]}])");
        app.Step();
        // Besides checking the start, this raycast fills what is kept between presses; without it
        // a stale answer after the change could not show.
        ASSERT_EQ(EventSystem::Instance().Raycast({50, 50}), spot());
        make();
        const Ref<SceneObject> found = EventSystem::Instance().Raycast(point);
        if (hit) {
            EXPECT_EQ(found, FindObject(hit)) << change;
        } else {
            // With ours out of the way the ray may still hit the gallery behind, which is fine.
            // The message reads found only when the check fails, and then it is not null.
            EXPECT_TRUE(!found || !found->IsChildOf(canvas)) << change << ": " << found->Name();
        }
        // Removed at once, so that the next case's lookups by name cannot find this canvas.
        DestroyNow(canvas);
    }
}

TEST_F(UiControls, ADimmerOrASwitchedOffEventSystemLeavesNothingToPress) {
    Watch("Unlock");
    EXPECT_FALSE(support::PressableButtons().empty());
    auto& cover = app.Spawn("{base: templates/ui/dimmer, Canvas: {sortOrder: 1}}");
    EXPECT_TRUE(support::PressableButtons().empty());
    // Uncovers the buttons again, so that from here on only the disabled event system can be what
    // stops the clicks.
    cover.GetComponent<Canvas>()->SetEnabled(false);

    app.Press(PointOf("Unlock"));
    // Switched off between press and release: the click already begun must be dropped, as must the
    // whole tap after it.
    EventSystem::Instance().SetEnabled(false);
    app.Release();
    app.Tap(PointOf("Unlock"));
    EXPECT_EQ(log, Log{});
}

TEST_F(UiControls, AHandlerMayThrowOrDestroyItsButton) {
    Button& button = Get<Button>("Unlock");
    button.onClick.Subscribe(button, [] { throw std::runtime_error("broken"); });
    Watch("Unlock");
    // The handlers run in the order they subscribed: the first throws, which costs one error but
    // does not stop the second from logging, and this one destroys the button while its own event
    // is still being raised.
    button.onClick.Subscribe(button, [&button] { DestroyNow(button.Object()); });
    Tap(app, button);
    EXPECT_EQ(log, Log{"Unlock"});
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    EXPECT_FALSE(FindObject("Unlock"));
}

TEST_F(UiControls, ATriggerHearsEventsInOrder) {
    using enum PointerEventType;
    auto& trigger = FindObject("Icons")->AddComponent<EventTrigger>();
    for (const auto type : {Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag}) {
        trigger.AddListener(type, trigger, [this, type](const PointerEvent&) { log.push_back(EnumName(type)); });
    }
    Tap(app, trigger);
    // Lifting a finger also ends its hover, hence the closing Exit. The exchange empties the log
    // for the second gesture.
    EXPECT_EQ(std::exchange(log, {}), (Log{"Enter", "Down", "Up", "Click", "Exit"}));

    app.Press(PointOf("Icons"));
    app.MoveTo(PointOf("Video"));
    app.Release();
    // Released elsewhere, the press ends without a Click; Up still goes to the object that was
    // pressed, ahead of EndDrag.
    EXPECT_EQ(log, (Log{"Enter", "Down", "Exit", "BeginDrag", "Drag", "Up", "EndDrag"}));
}

TEST_F(UiControls, TogglesNotifyOfChangesAndAGroupKeepsOneOn) {
    Toggle& music = Get<Toggle>("Music");
    Watch(music.onValueChanged);
    Tap(app, music);
    EXPECT_FALSE(FindObject("Music/On"));
    // The tap has already switched it off, so this changes nothing and stays silent; the next call
    // does change it, but without notice. That leaves a single "false" in the log.
    music.SetIsOn(false);
    music.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(FindObject("Music/On"));
    EXPECT_EQ(log, Log{"false"});

    // The second tap on Tab 2 hits a toggle that is already on, and the group must not let it go
    // off.
    for (const char* tab : {"Tab", "Tab 2", "Tab 2"}) Tap(app, tab);
    EXPECT_EQ(Get<ToggleGroup>("Tabs").ActiveToggles(), std::vector<Ref<Toggle>>{Get<Toggle>("Tab 2")});
}

TEST_F(UiControls, ASliderFollowsTheFingerAndNotifiesOfRealChanges) {
    Slider& slider = Get<Slider>("Slider");
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    Watch(slider.onValueChanged);
    // On a range of 0 to 10, 0.31 rounds to 3 and so does 0.33, which sends no second notice. The
    // last move lies beyond the track and far above it, yet the held slider follows and stops at
    // 10.
    app.Press(PointOf("Slider/Track", {0.31f, 0.5f}));
    app.MoveTo(PointOf("Slider/Track", {0.33f, 0.5f}));
    app.MoveTo(PointOf("Slider/Track", {1.05f, 9}));
    app.Release();
    EXPECT_NEAR(PointOf("Handle").x, PointOf("Slider/Track", {1, 0}).x, 0.1f);
    // 99 is limited to 10, the present value, so nothing is sent; shrinking the range then forces
    // the value down to 4, which is.
    slider.SetValue(99);
    slider.SetRange(0, 4);
    EXPECT_EQ(log, (Log{"3", "10", "4"}));
}

TEST_F(UiControls, ATextFieldEditsByCharactersAndSubmits) {
    TextField& field = Get<TextField>("Name");
    Watch(field.onSubmit);
    // No field is being edited yet, so this text must go nowhere.
    app.Type("ignored");
    Tap(app, field);
    app.Type("<b>Zoé中");
    // The caret steps over 中 and Backspace removes é, both several bytes long in UTF-8. The
    // tag-like <b> must stay ordinary text.
    app.PressKey(Key::LeftArrow);
    app.PressKey(Key::Backspace);
    app.Type("e");
    app.PressKey(Key::Return);
    EXPECT_EQ(log, Log{"<b>Zoe中"});
    EXPECT_FALSE(FindObject("Name/Placeholder"));

    for (const auto& [content, expected] :
         {std::pair{TextContent::IntegerNumber, "-1253"}, {TextContent::DecimalNumber, "-1.253"}}) {
        field.SetText("");
        field.SetContent(content);
        Tap(app, field);
        // Both kinds drop the x and the second minus, as a sign fits only at the start. The
        // integer also drops both points, the decimal only the second one.
        app.Type("-1x.2-5.3");
        app.Tap({1, 1});
        EXPECT_EQ(field.Text(), expected);
        EXPECT_FALSE(field.IsEditing());
    }
    // Tapping elsewhere ended the editing above without submitting, so the log still holds just
    // the one entry.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(UiControls, ADropdownOpensOverItsNeighboursAndNotifiesOfANewChoice) {
    Dropdown& dropdown = Get<Dropdown>("Monument");
    Watch(dropdown.onValueChanged);
    for (const char* option : {"Lighthouse", "Windmill"}) {
        Tap(app, dropdown);
        Tap(app, option);
        EXPECT_FALSE(dropdown.IsOpen());
    }
    // Lighthouse is already the choice at index 0, so picking it closes the list without notice;
    // only Windmill, index 1, reports.
    EXPECT_EQ(log, Log{"1"});
    EXPECT_EQ(Get<Label>("Monument/Caption").Text(), "Windmill");

    Tap(app, dropdown);
    // A drag across the options must neither pick one nor close the list.
    app.Drag(PointOf("Tower"), PointOf("Hut"));
    EXPECT_TRUE(dropdown.IsOpen());
    app.Tap({1, 1});
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(UiControls, DraggingAListScrollsItWithoutClickingAndItComesToRestInside) {
    Watch("Cell");
    Watch("Cell 15");
    EXPECT_FALSE(support::ReachablePoint(*FindObject("Cell 15")));
    EXPECT_NEAR(PointOf("Panel/List/Content", {0, 1}).y, PointOf("Panel/List", {0, 1}).y, 0.5f);

    // Ends two and a half cell heights from where it began. The list carries on after the quick
    // release, and within two seconds its lower edge must rest on the frame's.
    app.Drag(PointOf("Cell"), PointOf("Cell", {0.5f, 3}), 0.1f);
    app.Run(2);
    EXPECT_NEAR(PointOf("Panel/List/Content", {0, 0}).y, PointOf("Panel/List", {0, 0}).y, 0.5f);
    Tap(app, "Cell 15");
    // The drag began on a watched cell, so a missing "Cell" entry shows that it did not count as a
    // click.
    EXPECT_EQ(log, Log{"Cell 15"});
}

TEST_F(UiControls, KeysTypedWithinOneSlowFrameKeepTheirOrder) {
    TextField& field = Get<TextField>("Name");
    Tap(app, field);
    platform::ScriptedWindow& window = *app.Device().window;
    const auto strike = [&](Key key) {
        window.Push(KeyEvent{key, true});
        window.Push(KeyEvent{key, false});
    };
    window.Push(TextEvent{"ax"});
    strike(Key::Backspace);
    window.Push(TextEvent{"yc"});
    strike(Key::LeftArrow);
    strike(Key::Backspace);
    window.Push(TextEvent{"b"});
    // All events arrive in this one step. In order, "ax" loses its x, "yc" makes "ayc", the caret
    // steps before c, Backspace removes y, and b gives "abc". Handling all text first and the keys
    // afterwards would give something else.
    app.Step(5);
    EXPECT_EQ(field.Text(), "abc");
}

}  // namespace
}  // namespace engine
