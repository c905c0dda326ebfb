#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/buttons/ButtonEventTrigger.h"
#include "presentation/motion/FollowTransform.h"
#include "presentation/motion/Movers.h"
#include "presentation/palette/ColorPaletteLinker.h"
#include "presentation/palette/ColorPaletteManager.h"
#include "presentation/physics/PhysicsDetection.h"
#include "presentation/widgets/AnimatorGroup.h"
#include "presentation/widgets/FollowingHandUI.h"
#include "presentation/widgets/ScreenshotRegion.h"
#include "support/Near.h"
#include "support/Ui.h"

namespace Tarnwell::Widgets {
namespace {

using namespace engine;
using ColorPalette::ColorPaletteManager;
using support::NearPoint;

constexpr Vec2 CENTRE{540, 960};
const std::string ACCENT = "c4a97e10-32b8-4f65-8d0c-6e1a5b93f702";

class SceneWidgetsTest : public testing::Test {
protected:
    SceneObject& OnCanvas(const std::string& child) {
        SceneObject& canvas = app.Spawn("{Canvas: ~, CanvasGroup: ~, children: [{name: It, " + child + "}]}");
        app.Step();
        return canvas.Child(0);
    }

    support::TestApp app{RegisterPresentation};
};

TEST_F(SceneWidgetsTest, AButtonSinksWhileHeldAndCountsOnlyALiftOverIt) {
    for (const std::string button :
         {"PerspectiveButton: {m_Body: ./Body, m_Background: ./Body, m_Shadow: ./Body}",
          "Brackenmill.PerspectiveButton: {body: ./Body, background: ./Body, shadow: ./Body}"}) {
        auto& object = OnCanvas("RectTransform: {size: [200, 100]}, " + button +
                                ", children: [{name: Body, Image: ~, Shadow: {distance: [0, -8]}}]");
        const SceneObject& body = object.Child(0);
        int ups = 0;
        object.GetComponent<ButtonEventTrigger>()->Up.Subscribe(object, [&] { ++ups; });

        app.Press(CENTRE);
        EXPECT_EQ(body.LocalPosition().y, -8);
        EXPECT_FALSE(body.GetComponent<Shadow>()->Enabled());
        app.MoveTo({10, 10});
        app.Release();
        EXPECT_EQ(body.LocalPosition().y, 0);
        EXPECT_EQ(ups, 0);
        app.Tap(CENTRE);
        EXPECT_EQ(ups, 1);
        DestroyNow(object.Parent());
    }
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
    EXPECT_TRUE(pet.Child(1).GetComponent<Animator>()->GetBool("Fly"));
}

TEST_F(SceneWidgetsTest, TheHandFollowsAndANewPressCancelsItsHiding) {
    FollowingHandUI::ActiveFollowingHand(true);
    auto& root = app.Spawn(
        "{base: templates/widgets/following_hand, FollowingHandUI: {m_SelfUpdate: true, m_FreezeXPosition: true}}");
    const auto hand = root.GetComponentInChildren<Image>();
    app.Press({100, 100});
    app.MoveTo({300, 400});
    EXPECT_TRUE(NearPoint(root.Child(0).Position(), {100, 400, 0}));
    app.Release();
    app.Press({200, 200});
    app.Run(0.5f);
    EXPECT_TRUE(hand->Enabled() && hand->Alpha() == 1);
    app.Release();
    app.Run(0.3f);
    EXPECT_FALSE(hand->Enabled());
}

TEST_F(SceneWidgetsTest, FollowersKeepToTheirAxes) {
    auto& root = app.Spawn(R"(
children:
  - {name: Target, position: [2, 0, 0]}
  - name: Spring
    position: [2, 1, 0]
    FollowTransform: {m_Target: ../Target, m_FollowXYZ: [false, true, true], m_OffsetDivider: [1, 1, 2]}
  - {name: Walker, SmoothFollow: {m_Target: ../Target, m_SmoothPosition: 3, m_OnlyX: true}})");
    root.Child(0).SetPosition({9, 3, 8});
    app.Run(1);
    EXPECT_TRUE(NearPoint(root.Child(1).Position(), {2, 4, 4}));
    EXPECT_TRUE(NearPoint(root.Child(2).Position(), {3, 0, 0}));
    Destroy(root.Child(0));
    app.Step(2);
}

TEST_F(SceneWidgetsTest, MoversEaseAndKeepWithinTheirLimits) {
    auto& root = app.Spawn(R"(
Camera: {orthographic: true, orthographicSize: 9.6}
children:
  - {name: Runner, position: [0, 0, 5], Widgets.MoveForward: ~, Widgets.MoveLateral: {m_Camera: ..}})");
    auto& forward = *root.GetComponentInChildren<MoveForward>();
    forward.StartMove();
    forward.ManualUpdate(2);
    EXPECT_EQ(forward.Object().Position().z, 9);
    forward.SetForwardSpeed(0, false);
    EXPECT_EQ(forward.GetCurrentAnimationSpeed(), 0);

    auto& lateral = *root.GetComponentInChildren<MoveLateral>();
    const auto drag = [&](float pixels) {
        lateral.UpdateTargetPosition({pixels, 0});
        lateral.ManualUpdate();
        return lateral.Object().Position().x;
    };
    lateral.StartMove();
    EXPECT_NEAR(drag(50), 1, 1e-3);
    EXPECT_EQ(drag(5000), 3);
    lateral.StartClampAnimation({0, 0}, 0.1f);
    app.Run(0.2f);
    EXPECT_EQ(drag(10), 0);
}

TEST_F(SceneWidgetsTest, ACameraKeepsItsWidthUpToTheReferenceRatio) {
    const auto sizeWith = [this](const std::string& fields) {
        const auto& object = app.Spawn("{Camera: {orthographic: true}, HorizontalFOVLock: " + fields + "}");
        return object.GetComponent<Camera>()->m_OrthographicSize;
    };
    EXPECT_FLOAT_EQ(sizeWith("{m_HorizontalSize: 9}"), 16);
    EXPECT_FLOAT_EQ(sizeWith("{m_HorizontalSize: 9, m_UseReferenceRatio: true, m_ReferenceRatio: [1, 2]}"), 18);
}

TEST_F(SceneWidgetsTest, WindPushesBodiesInsideIt) {
    app.Spawn("{layer: Props, BoxCollider2D: {isTrigger: true, size: 10}, WindZone2D: {m_Angle: 180, m_Strength: 4}}");
    auto& leaf = app.Spawn("{layer: Props, CircleCollider2D: ~, Rigidbody2D: {gravityScale: 0}}");
    app.Run(1);
    EXPECT_TRUE(NearPoint(leaf.Position(), {-2, 0, 0}, 0.2f));
}

/// Lets a ball fall through a trigger onto a floor, and lists what the ball's relay says, without the repeats.
template <class Relay>
std::vector<std::string> ContactsOf(support::TestApp& app, SceneObject& ball) {
    std::vector<std::string> heard;
    const auto note = [&](auto& event, std::string name) {
        event.Subscribe(&ball, [&heard, name](auto&&) {
            if (heard.empty() || heard.back() != name) heard.push_back(name);
        });
    };
    Relay& relay = *ball.GetComponent<Relay>();
    note(relay.TriggerEnter, "enter");
    note(relay.TriggerStay, "stay");
    note(relay.TriggerExit, "exit");
    note(relay.CollisionEnter, "hit");
    note(relay.CollisionStay, "rest");
    note(relay.CollisionExit, "leave");
    app.Run(3);
    ball.SetPosition({20, 20, 0});
    app.Run(0.1f);
    DestroyNow(ball);
    return heard;
}

TEST_F(SceneWidgetsTest, RelaysPassOnEveryKindOfContact) {
    const std::vector<std::string> fall{"enter", "stay", "exit", "hit", "rest", "leave"};
    app.Spawn("{layer: Props, position: [0, -2, 0], BoxCollider: {isTrigger: true}, BoxCollider2D: {isTrigger: true}}");
    app.Spawn("{layer: Props, position: [0, -5, 0], BoxCollider: ~, BoxCollider2D: ~}");
    auto& ball = app.Spawn("{layer: Props, SphereCollider: ~, Rigidbody: ~, PhysicsDetection3D: ~}");
    EXPECT_EQ(ContactsOf<PhysicsDetection3D>(app, ball), fall);
    auto& disc = app.Spawn("{layer: Props, CircleCollider2D: ~, Rigidbody2D: ~, PhysicsDetection2D: ~}");
    EXPECT_EQ(ContactsOf<PhysicsDetection2D>(app, disc), fall);
}

TEST_F(SceneWidgetsTest, ACopyOfAMaterialWithoutAnOriginalKeepsItsSlot) {
    const auto lit = LoadAsset<Material>("materials/lit");
    const auto copy = lit->Instantiate(), orphan = lit->Instantiate();
    copy->SetName(lit->Name() + " (ColorPalette)");
    orphan->SetName("Gone (ColorPalette)");
    auto& object = app.Spawn("{MeshRenderer: ~, ColorPaletteLinker: ~}");
    object.GetComponent<Renderer>()->SetSharedMaterials({orphan, copy});

    object.GetComponent<ColorPalette::ColorPaletteLinker>()->ReplaceMaterialInstance();
    EXPECT_EQ(object.GetComponent<Renderer>()->SharedMaterials(), (Renderer::Materials{orphan, lit}));
}

TEST_F(SceneWidgetsTest, APaletteRecoloursLinkersNowOrWhenTheyAreEnabled) {
    auto& manager = *app.Spawn("base: templates/widgets/color_palettes").GetComponent<ColorPaletteManager>();
    const auto image = OnCanvas("Image: ~, ColorPaletteLinker: {m_ColorID: " + ACCENT + "}").GetComponent<Image>();
    app.Spawn(fmt::format(R"(
MeshRenderer: {{materials: [materials/lit, materials/matte]}}
ColorPaletteLinker:
  m_ColorPaletteBaseVariables: {{m_ColorIDs: [{0}, {0}], m_ColorsIndexes: [0, 99], m_ChangeMaterialsColor: [true, true]}})",
                          ACCENT));
    image->Object().SetActive(false);
    manager.LoadColorPalette(LoadResource<ColorPalette::ColorPaletteData>("ColorPalette/Dusk"));
    EXPECT_EQ(LoadAsset<Material>("materials/lit")->GetColor(), Color::FromHex(0xFF5CC8));
    EXPECT_EQ(LoadAsset<Material>("materials/matte")->GetColor(), WHITE);
    EXPECT_EQ(image->GetColor(), Color::FromHex(0x6C4DF6));
    image->Object().SetActive(true);
    EXPECT_EQ(image->GetColor(), Color::FromHex(0xFF5CC8));

    manager.LoadColorPalette(7);
    manager.UpdateColors();
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    EXPECT_EQ(image->GetColor(), Color::FromHex(0xFF5CC8));
}

TEST_F(SceneWidgetsTest, EditingKeepsEveryPaletteInStepWithTheLiveColours) {
    auto& manager = *app.Spawn("base: templates/widgets/color_palettes").GetComponent<ColorPaletteManager>();
    const auto added = std::make_shared<ColorPalette::ColorPaletteData>();
    added->m_SavedColors.Add("stray", {"Stray", BLACK});
    std::vector<std::string> strays;
    EXPECT_TRUE(manager.PaletteDataContainsGUIDNotFoundInColorsDictionary(*added, strays));

    manager.InitializeNewData(added);
    manager.AddNewColor("Rim", BLACK);
    manager.RemoveColor(ACCENT);
    const auto live = manager.ColorsDictionary().Keys();
    EXPECT_EQ(live.back().size(), 36u);
    for (const auto& palette : manager.ColorPaletteData()) EXPECT_EQ(palette->m_SavedColors.Keys(), live);
    EXPECT_TRUE(manager.ColorNameAlreadyContains("Rim") && !manager.ColorNameAlreadyContains("Rim", "Rim"));
    EXPECT_TRUE(manager.ColorNameIsValid("12é") && !manager.ColorNameIsValid("123"));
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
    EXPECT_EQ(shot->Size(), Vec2i(49, 30));
    EXPECT_EQ(shot->GetPixel(5, 10), TRANSPARENT);
    EXPECT_EQ(shot->GetPixel(40, 10), Color::FromHex(0xFF0000));
}

}  // namespace
}  // namespace Tarnwell::Widgets
