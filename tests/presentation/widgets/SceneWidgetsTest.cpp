/*
 * Drives scene widgets through simulated touches, keys and frames and checks the state they leave.
 * The widget tests share a fixture whose OnCanvas spawns a child on a fresh canvas and runs one
 * frame before handing it over. The screenshot tests build their own app instead, since they need
 * a small screen and real drawing to read pixels back. Their capture is a routine that delivers
 * the texture through a callback, so a frame has to run before the result is there.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/buttons/ButtonEventTrigger.h"
#include "presentation/widgets/AnimatorGroup.h"
#include "presentation/widgets/FollowingHandUI.h"
#include "presentation/widgets/ScreenshotRegion.h"
#include "support/Near.h"
#include "support/Ui.h"

namespace Tarnwell::Widgets {
namespace {

using namespace engine;
using support::NearPoint;

// A canvas child without a position of its own lies here, so a press at this point hits it.
constexpr Vec2 CENTRE{540, 960};

class SceneWidgetsTest : public testing::Test {
protected:
    // The canvas is not kept; a test reaches it through Parent or by a search for its component.
    SceneObject& OnCanvas(const std::string& child) {
        SceneObject& canvas = app.Spawn("{Canvas: ~, CanvasGroup: ~, children: [{name: It, " + child + "}]}");
        app.Step();
        return canvas.Child(0);
    }

    support::TestApp app{RegisterPresentation};
};

TEST_F(SceneWidgetsTest, AButtonSinksWhileHeldAndCountsOnlyALiftOverIt) {
    for (const std::string button : {"PerspectiveButton: {m_Body: ./Body, m_Background: ./Body, m_Shadow: ./Body}",
                                     "Brackenmill.ButtonEventTrigger: ~, Brackenmill.PerspectiveButton: {body: ./Body, "
                                     "background: ./Body, shadow: ./Body}"}) {
        auto& object = OnCanvas("RectTransform: {size: [200, 100]}, " + button +
                                ", children: [{name: Body, Image: ~, Shadow: {distance: [0, -8]}}]");
        const SceneObject& body = object.Child(0);
        // The second text names the trigger itself and the first does not, yet each button ends up
        // with exactly one. Two would report a lift twice.
        EXPECT_EQ(object.GetComponents<ButtonEventTrigger>().size(), 1u);
        int ups = 0;
        object.GetComponent<ButtonEventTrigger>()->Up.Subscribe(object, [&] { ++ups; });

        app.Press(CENTRE);
        // The body sinks by its shadow's distance, 8, and so lands where the shadow was drawn.
        EXPECT_EQ(body.LocalPosition().y, -8);
        EXPECT_FALSE(body.GetComponent<Shadow>()->Enabled());
        app.MoveTo({10, 10});
        app.Release();
        EXPECT_EQ(body.LocalPosition().y, 0);
        EXPECT_EQ(ups, 0);
        app.Tap(CENTRE);
        EXPECT_EQ(ups, 1);
        // The next round puts its button on the same spot, so this one must be gone before the
        // next press.
        DestroyNow(object.Parent());
    }
    // Without its parts the button does not stay: no component is left on the object.
    EXPECT_TRUE(OnCanvas("PerspectiveButton: ~").Components().empty());
}

TEST_F(SceneWidgetsTest, TheBackKeyClicksOnlyWhatCouldBeClicked) {
    auto& button = *OnCanvas("Button: ~, AndroidBackButton: ~").GetComponent<Button>();
    int clicks = 0;
    button.onClick.Subscribe(&button, [&] { ++clicks; });
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button.SetInteractable(on); },
        [](bool on) { FindComponent<CanvasGroup>()->SetInteractable(on); },
        [](bool on) { FindComponent<Canvas>()->SetEnabled(on); },
    };
    // Each switch is turned on again before the next goes off, so every one of them has to block
    // the key alone. The last press, with everything on, proves that the key works at all.
    for (const auto& allow : switches) {
        allow(false);
        app.PressKey(Key::Escape);
        allow(true);
    }
    EXPECT_EQ(clicks, 0);
    app.PressKey(Key::Escape);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneWidgetsTest, AnAttentionLoopStopsWhenHidden) {
    auto& button = OnCanvas("base: templates/widgets/attention_button");
    const auto sparkles = [&] { return button.Find("Sparkle")->LocalScale().x > 0.9f; };
    for (int loop = 0; loop < 2; ++loop) {
        EXPECT_TRUE(app.RunUntil(sparkles, 3));
        // This second carries the loop past the sparkle just seen, so the next round has to wait
        // for a new one.
        app.Run(1);
    }
    button.SetActive(false);
    EXPECT_FALSE(app.RunUntil(sparkles, 5));
}

TEST_F(SceneWidgetsTest, VersionTextsShowTheVersion) {
    OnCanvas("Label: ~, VersionText: ~, Brackenmill.AutoLayoutRebuilder: ~");
    OnCanvas("Label: ~, Brackenmill.VersionText: {text: ., m_Prefix: v}, AutoLayoutRebuilder: ~");
    EXPECT_EQ(support::ShownTexts(), (std::vector{"V " + App().Version(), "v" + App().Version()}));
}

TEST_F(SceneWidgetsTest, AnAnimatorGroupReachesEveryAnimator) {
    auto& pet = app.Spawn(R"(
AnimatorGroup: {m_Animators: [./*]}
children:
  - {name: Part, repeat: {count: 2}, Animator: {controller: {parameters: {Fly: bool}, clips: {a: ~}, states: {A: a}}}})");
    pet.GetComponent<AnimatorGroup>()->SetBool(Animator::Id("Fly"), true);
    // The second child is the one to ask: a group that reached just the first match would leave it
    // false.
    EXPECT_TRUE(pet.Child(1).GetComponent<Animator>()->GetBool("Fly"));
}

TEST_F(SceneWidgetsTest, TheHandFollowsAndANewPressCancelsItsHiding) {
    FollowingHandUI::ActiveFollowingHand(true);
    auto& root = app.Spawn(
        "{base: templates/widgets/following_hand, FollowingHandUI: {m_SelfUpdate: true, m_FreezeXPosition: true}}");
    const auto hand = root.GetComponentInChildren<Image>();
    app.Press({100, 100});
    app.MoveTo({300, 400});
    // The height follows the finger to 400, while the frozen x stays at the 100 of the press.
    EXPECT_TRUE(NearPoint(root.Child(0).Position(), {100, 400, 0}));
    app.Release();
    app.Press({200, 200});
    // Hiding takes less than 0.3 seconds, as the end of the test shows, so a hiding left over from
    // the first release would be done by now.
    app.Run(0.5f);
    EXPECT_TRUE(hand->Enabled() && hand->Alpha() == 1);
    app.Release();
    app.Run(0.3f);
    EXPECT_FALSE(hand->Enabled());
}

TEST(ScreenshotRegionTest, CapturesItsRectangleAndClipsAtTheScreen) {
    support::TestApp app(RegisterPresentation, {.screenSize = {108, 192}, .draws = true});
    auto& canvas = app.Spawn(R"(
Canvas:
Image: {color: "#FF0000"}
children:
  - {name: Region, RectTransform: {anchor: bottom-left, position: [-205, 205], size: [500, 300]}, ScreenshotRegion: ~})");
    auto& region = *canvas.GetComponentInChildren<ScreenshotRegion>();
    std::shared_ptr<Texture2D> shot;
    region.StartRoutine(region.TakeScreenshotWithCallback([&](const auto& texture) { shot = texture; }));
    app.Step();
    ASSERT_TRUE(shot);
    // At ten canvas units to a pixel, the sides lie at -20.5 and 29.5 across and at 20.5 and 50.5
    // up. With the fractions dropped that makes 29 + 20 = 49 by 50 - 20 = 30. Column 5 is then
    // left of the screen and stays transparent, while column 40 is on it and red.
    EXPECT_EQ(shot->Size(), Vec2i(49, 30));
    EXPECT_EQ(shot->GetPixel(5, 10), TRANSPARENT);
    EXPECT_EQ(shot->GetPixel(40, 10), Color::FromHex(0xFF0000));
}

/// The region's four sides lie on the pixels of a red square that a camera off the origin sees in the middle.
TEST(ScreenshotRegionTest, OnAWorldCanvasCapturesWhatTheCameraShowsOfIt) {
    support::TestApp app(RegisterPresentation, {.screenSize = {108, 192}, .draws = true});
    app.Spawn("{position: [3, 1, -10], Camera: {orthographic: true, orthographicSize: 5, background: '#000000'}}");
    auto& canvas = app.Spawn(R"(
position: [3, 1, 0]
Canvas: {mode: World}
RectTransform: {size: [2, 2]}
children:
  - {name: Square, RectTransform: {size: [2, 2]}, Image: {color: "#FF0000"}}
  - {name: Region, RectTransform: {size: [1, 1]}, ScreenshotRegion: ~})");
    auto& region = *canvas.GetComponentInChildren<ScreenshotRegion>();
    std::shared_ptr<Texture2D> shot;
    region.StartRoutine(region.TakeScreenshotWithCallback([&](const auto& texture) { shot = texture; }));
    app.Step();
    ASSERT_TRUE(shot);
    // 192 pixels show 10 units.
    EXPECT_NEAR(shot->Size().x, 19, 1);
    EXPECT_NEAR(shot->Size().y, 19, 1);
    // The red square reaches half a unit beyond the region on each side, so a capture that missed
    // by more than that would have a black corner.
    for (const Vec2i& corner : {Vec2i(0, 0), shot->Size() - 1})
        EXPECT_EQ(shot->GetPixel(corner.x, corner.y), Color::FromHex(0xFF0000));
}

}  // namespace
}  // namespace Tarnwell::Widgets
