/*
 * Spawns small interfaces from YAML text and compares the resulting rectangles with pixel values
 * worked out by hand. The fixture wraps the given children in a canvas, RectOf finds a rectangle
 * again by name and Covers compares it. Setters are expected to act at once, whereas a layout
 * places its children during a step or an explicit RebuildLayout, so tests with layouts run one of
 * these before they look. Unless a test resizes the window, the numbers rest on a canvas of 1080
 * by 1920 with its origin at the bottom left and y pointing up.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/RegisterEngine.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"
#include "support/TestApp.h"

namespace engine {
namespace {

// Inactive objects are searched too, since some cases place a rectangle that is switched off. The
// name must belong to an object with a RectTransform.
RectTransform& RectOf(std::string_view name) {
    return *FindObject(name, Search::IncludeInactive)->GetComponent<RectTransform>();
}

/// `expected` is x, y, width and height in pixels.
testing::AssertionResult Covers(const RectTransform& rect, const Vec4& expected) {
    const Rect box = rect.WorldRect();
    // The four differences are weighed as one length, so 0.05 bounds their combined error. A NaN
    // makes the comparison false and therefore fails.
    if (glm::length(Vec4(box.min, box.size) - expected) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is [{}, {}, {}, {}]", box.min.x, box.min.y, box.size.x,
                                                      box.size.y);
}

class UiLayout : public testing::Test {
protected:
    void Resize(Vec2i size) {
        app.Device().window->size = size;
        app.Step();
    }
    // The children go into a YAML list, so several are parted by commas. They are an argument and
    // not the format, so their braces need no doubling.
    SceneObject& OnCanvas(std::string_view children) {
        return app.Spawn(fmt::format("Canvas:\nchildren: [{}]", children));
    }

    support::TestApp app{RegisterEngine};
};

TEST_F(UiLayout, AuthoredRectanglesAreRightAtOnceEvenWhenInactive) {
    // An axis without a size fills the parent, and a sized one is centred: (1080 - 200) / 2 = 440.
    // A named corner brings its pivot along, so top-left at -20 gives y = 1920 - 20 - 100 = 1800,
    // while an explicit pivot of 0.5 centres the box on the corner. Margins run left, bottom,
    // right, top and act on stretched axes: under top-stretch, 40 cuts the width to 1000 and
    // leaves the height at 200.
    const std::pair<const char*, Vec4> cases[] = {
        {"{}", {0, 0, 1080, 1920}},
        {"{size: [200, 100]}", {440, 910, 200, 100}},
        {"{size: [0, 100], position: [0, 10]}", {0, 920, 1080, 100}},
        {"{anchor: top-left, position: [40, -20], size: 100}", {40, 1800, 100, 100}},
        {"{pivot: 0.5, anchor: bottom-right, size: 100}", {1030, -50, 100, 100}},
        {"{anchor: [0.5, 0.25], size: 100}", {490, 430, 100, 100}},
        {"{margin: [10, 20, 30, 40]}", {10, 20, 1040, 1860}},
        {"{anchor: top-stretch, position: [0, -50], size: [0, 200], margin: 40}", {40, 1670, 1000, 200}},
        {"{anchorMin: [0, 0.5], anchorMax: [0.5, 1]}", {0, 960, 540, 960}},
    };
    for (const auto& [fields, expected] : cases) {
        auto& canvas =
            OnCanvas(fmt::format("{{name: Plain, children: [{{name: R, active: false, RectTransform: {}}}]}}", fields));
        EXPECT_TRUE(Covers(RectOf("R"), expected)) << fields;
        // The next case uses the name R again, so this one must be gone before RectOf searches.
        DestroyNow(canvas);
    }
}

// The outermost canvas is kept from one ask to the next, so it must follow every change of the parents and of the
// canvases above.
TEST_F(UiLayout, TheOutermostCanvasFollowsTheHierarchy) {
    const Canvas& outer =
        *OnCanvas("{name: Inner, Canvas: , children: [{name: Leaf, Canvas: }]}").GetComponent<Canvas>();
    SceneObject& inner = *FindObject("Inner");
    const Canvas& leaf = *FindObject("Leaf")->GetComponent<Canvas>();
    EXPECT_EQ(&leaf.RootCanvas(), &outer);

    inner.SetParent(nullptr);
    EXPECT_EQ(&leaf.RootCanvas(), inner.GetComponent<Canvas>().Get());
    // Holder has no canvas yet, so moving Inner below it leaves Inner the outermost.
    SceneObject& holder = CreateObject("Holder");
    inner.SetParent(holder);
    EXPECT_EQ(&leaf.RootCanvas(), inner.GetComponent<Canvas>().Get());
    Canvas& added = holder.AddComponent<Canvas>();
    EXPECT_EQ(&leaf.RootCanvas(), &added);
    added.SetEnabled(false);
    EXPECT_EQ(&leaf.RootCanvas(), &added) << "a disabled canvas still holds those inside";
    DestroyComponentNow(added);
    EXPECT_EQ(&leaf.RootCanvas(), inner.GetComponent<Canvas>().Get());
    DestroyComponentNow(inner.GetComponent<Canvas>());
    EXPECT_TRUE(leaf.IsRootCanvas());
}

TEST_F(UiLayout, TheReferenceSizeFitsEveryScreenAndCornersStayInTheirs) {
    auto& canvas =
        *OnCanvas("{name: R, RectTransform: {anchor: top-right, position: -40, size: 100}}").GetComponent<Canvas>();
    // The smaller ratio wins: 720 / 1080 is 0.67 and 960 / 1920 is 0.5. On screen the inset
    // becomes 20 and the box 50, so x = 720 - 20 - 50 = 650. In the second size the width decides,
    // and the spare height goes to the canvas: 1260 / 0.5 = 2520.
    Resize({720, 960});
    EXPECT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_TRUE(Covers(RectOf("R"), {650, 890, 50, 50}));
    Resize({540, 1260});
    EXPECT_EQ(canvas.GetRect().Size(), Vec2(1080, 2520));
    EXPECT_TRUE(Covers(RectOf("R"), {470, 1190, 50, 50}));
}

TEST_F(UiLayout, MovingTheObjectMovesTheAnchoredPositionAndCopiesKeepIt) {
    auto& canvas = OnCanvas(
        "{name: R, RectTransform: {anchor: bottom-left, position: 10, size: 100}},"
        "{name: Box, RectTransform: {size: 400}}");
    RectTransform& rect = RectOf("R");
    rect.Object().SetPosition({300, 200, 0});
    app.Step();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(300, 200));

    // A copy keeps the anchored position and not its place on the screen: Box, 400 wide and
    // centred, starts at (340, 760), so the copy inside it lands at (640, 960). A position given
    // explicitly is taken in world space instead.
    EXPECT_TRUE(Covers(Instantiate(rect, {.parent = canvas}), {300, 200, 100, 100}));
    EXPECT_TRUE(Covers(Instantiate(rect, {.parent = RectOf("Box").Object()}), {640, 960, 100, 100}));
    EXPECT_TRUE(
        Covers(Instantiate(rect, {.parent = RectOf("Box").Object(), .position = Vec3(7, 8, 0)}), {7, 8, 100, 100}));

    // Without a Keep argument the world pose survives the new parent. With Keep::LocalPose the
    // anchored position, zeroed just before, is what carries over.
    rect.Object().SetParent(RectOf("Box").Object());
    app.Step();
    EXPECT_TRUE(Covers(rect, {300, 200, 100, 100}));
    rect.SetAnchoredPosition({});
    rect.Object().SetParent(canvas, Keep::LocalPose);
    EXPECT_TRUE(Covers(rect, {0, 0, 100, 100}));
}

TEST_F(UiLayout, SettersReachChildrenAtOnce) {
    OnCanvas("{name: Box, RectTransform: {size: 400}, children: [{name: R, RectTransform: {margin: 10}}]}");
    RectTransform& box = RectOf("Box");
    box.SetAnchors({0, 0}, {1, 0});
    // Offsets count from the anchors: x runs from 100 to 1080 - 200 = 880 and y from 50 to 350. No
    // step follows, so the child's rectangle must already be right when it is read.
    box.SetOffsets({100, 50}, {-200, 350});
    EXPECT_TRUE(Covers(box, {100, 50, 780, 300}));
    EXPECT_TRUE(Covers(RectOf("R"), {110, 60, 760, 280}));
    EXPECT_EQ(box.OffsetMax(), Vec2(-200, 350));
}

TEST_F(UiLayout, AColumnFitsItsActiveChildrenAndReflowsLate) {
    // Off and Free take no room, so the height is 50 + 10 + 70 plus twice the padding of 20, which
    // is 170, and y is 1920 - 170 = 1750. B has no width of its own and gets 500 - 40 = 460.
    OnCanvas(R"({name: Column, RectTransform: {anchor: top-left, size: [500, 1]},
                 VerticalLayout: {spacing: 10, padding: 20, align: top-left, fit: Height}, children: [
                   {name: A, RectTransform: {size: [100, 50]}},
                   {name: Off, active: false, RectTransform: {size: 999}},
                   {name: Free, IgnoreLayout: , RectTransform: {size: 999}},
                   {name: B, RectTransform: {size: [0, 70]}}]})");
    app.Step();
    EXPECT_TRUE(Covers(RectOf("Column"), {0, 1750, 500, 170}));
    EXPECT_TRUE(Covers(RectOf("A"), {20, 1850, 100, 50}));
    EXPECT_TRUE(Covers(RectOf("B"), {20, 1770, 460, 70}));

    RectOf("B").Object().Translate({5, 0, 0});
    app.Step();
    EXPECT_TRUE(Covers(RectOf("B"), {25, 1770, 460, 70})) << "nothing changed, so a tween may have its way";

    RectOf("A").Object().SetActive(false);
    const auto layout = RectOf("Column").GetComponent<LayoutGroup>();
    // While the layout is disabled, the loss of A must not move B. RebuildLayout then places B
    // without a frame, from the padded top at 1900 down to 1830, and drops the shift of 5.
    layout->SetEnabled(false);
    app.Step();
    EXPECT_TRUE(Covers(RectOf("B"), {25, 1770, 460, 70}));
    layout->SetEnabled(true);
    RebuildLayout(layout->Object());
    EXPECT_TRUE(Covers(RectOf("B"), {20, 1830, 460, 70}));
}

TEST_F(UiLayout, RowsShareTheirWidthAndGridsWrap) {
    // Three tabs share 320 less two gaps, 100 each, so the third starts at 220. The grid fits two
    // cells into 250 and halves the spare 40, which puts its columns at 20 and 130. The wrapped
    // third cell keeps to the first column.
    OnCanvas(
        R"({name: Row, RectTransform: {anchor: bottom-left, size: [320, 50]}, HorizontalLayout: {spacing: 10, expand: true},
                 children: [{name: Tab, RectTransform: , repeat: {count: 3, step: 0}}]},
                {name: Grid, RectTransform: {anchor: top-left, size: [250, 1]}, GridLayout: {cellSize: 100, spacing: 10, fit: Height},
                 children: [{name: Cell, RectTransform: , repeat: {count: 3, step: 0}}]})");
    app.Step(2);
    EXPECT_TRUE(Covers(RectOf("Tab 2"), {220, 0, 100, 50}));
    EXPECT_TRUE(Covers(RectOf("Cell 1"), {130, 1820, 100, 100}));
    EXPECT_TRUE(Covers(RectOf("Cell 2"), {20, 1710, 100, 100}));
}

// A canvas is laid out only when something under it has changed: each of these must bring the pass back.
TEST_F(UiLayout, EveryChangeThatALayoutReadsReflowsIt) {
    const auto rect = [](std::string_view name) -> RectTransform& { return RectOf(name); };
    // Each change starts from a column 50 + 10 + 70 = 130 high. With A at 80, B drops to 1920 - 80
    // - 10 - 70 = 1760; once A no longer counts, B rises to 1920 - 70 = 1850.
    const struct {
        const char* change;
        std::function<void()> make;
        const char* name;
        Vec4 expected;
    } cases[] = {
        {"a size set",
         [&] {
             rect("A").SetSizeDelta({100, 80});
         },
         "B",
         {0, 1760, 100, 70}},
        {"anchors set",
         [&] {
             rect("A").SetAnchors({0, 0.5f}, {1, 0.5f});
         },
         "A",
         {0, 1870, 500, 50}},
        {"a child added",
         [&] {
             CreateObject("C", rect("Column").Object()).AddComponent<RectTransform>().SetSize({100, 40});
         },
         "Column",
         {0, 1740, 500, 180}},
        {"a child switched off", [&] { rect("A").Object().SetActive(false); }, "B", {0, 1850, 100, 70}},
        {"a child moved first", [&] { rect("B").Object().SetSiblingIndex(0); }, "B", {0, 1850, 100, 70}},
        {"a child destroyed", [&] { DestroyNow(rect("A").Object()); }, "B", {0, 1850, 100, 70}},
        {"a child kept out", [&] { rect("A").Object().AddComponent<IgnoreLayout>(); }, "B", {0, 1850, 100, 70}},
        {"a child taken out", [&] { rect("A").Object().SetParent(nullptr); }, "B", {0, 1850, 100, 70}},
        {"a parent without a rectangle moved",
         [&] { FindObject("Plain")->SetParent(rect("Box").Object(), Keep::LocalPose); },
         "Inside",
         {0, 0, 200, 100}},
    };
    for (const auto& [change, make, name, expected] : cases) {
        auto& canvas = OnCanvas(R"({name: Column, RectTransform: {anchor: top-left, size: [500, 1]},
                                    VerticalLayout: {spacing: 10, align: top-left, fit: Height}, children: [
                                      {name: A, RectTransform: {size: [100, 50]}},
                                      {name: B, RectTransform: {size: [100, 70]}}]},
                                   {name: Box, RectTransform: {anchor: bottom-left, size: [200, 100]}},
                                   {name: Plain, children: [{name: Inside, RectTransform: {}}]})");
        app.Step(2);
        ASSERT_TRUE(Covers(rect("Column"), {0, 1790, 500, 130}));
        make();
        app.Step(2);
        EXPECT_TRUE(Covers(rect(name), expected)) << change;
        DestroyNow(canvas);
    }
}

TEST_F(UiLayout, AResizedScreenAndAFittedTextReflowTheirLayouts) {
    OnCanvas(R"({name: Row, RectTransform: {anchor: top-stretch, size: [0, 100]}, HorizontalLayout: {expand: true},
                 children: [{name: Tab, RectTransform: , repeat: {count: 2, step: 0}}]},
                {name: Words, RectTransform: {anchor: bottom-left, size: [1, 100]}, HorizontalLayout: {fit: Width},
                 children: [{name: Text, Label: {text: '1', fit: Width, wrap: false}}, {name: After, RectTransform: {size: 10}}]})");
    app.Step(2);
    // Measured before the text grows, so that the check does not depend on the exact widths of the
    // font.
    const float after = RectOf("After").WorldRect().min.x;
    FindObject("Text")->GetComponent<Label>()->SetText("1234567890");
    app.Step(2);
    EXPECT_GT(RectOf("After").WorldRect().min.x, after + 50);
    EXPECT_EQ(RectOf("After").WorldRect().min.x, RectOf("Text").WorldRect().Max().x);

    EXPECT_EQ(RectOf("Tab 1").Size().x, 540);
    // Half the height halves the scale, so the canvas becomes 1080 / 0.5 = 2160 units wide and
    // each of two tabs 1080. Size is in canvas units here, unlike the pixels of WorldRect.
    Resize({1080, 960});
    app.Step();
    EXPECT_EQ(RectOf("Tab 1").Size().x, 1080) << "the canvas is twice as wide as the reference";
}

// Switching a layout on places its children afresh, even when the switch was above its canvas.
TEST_F(UiLayout, ALayoutSwitchedOnFromAboveItsCanvasPlacesItsChildrenAgain) {
    SceneObject& holder = CreateObject("Holder");
    OnCanvas(R"({name: Column, RectTransform: {anchor: top-left, size: [500, 1]}, VerticalLayout: {align: top-left},
                 children: [{name: A, RectTransform: {size: [100, 50]}}]})")
        .SetParent(holder);
    app.Step();
    // The shift is a marker: it outlasts an ordinary frame, so its absence after the switch shows
    // that the layout ran again.
    RectOf("A").Object().Translate({5, 0, 0});
    app.Step();
    EXPECT_TRUE(Covers(RectOf("A"), {5, 1870, 100, 50}));
    holder.SetActive(false);
    app.Step();
    holder.SetActive(true);
    app.Step();
    EXPECT_TRUE(Covers(RectOf("A"), {0, 1870, 100, 50}));
}

}  // namespace
}  // namespace engine
