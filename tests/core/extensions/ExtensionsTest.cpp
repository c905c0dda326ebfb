/*
 * Checks the extension helpers for transforms, rectangles, quaternions, curves, cameras, controls,
 * materials, textures and debug lines against results worked out by hand. The fixture builds a new
 * app for each test, so no spawned object reaches the next one. Scene tests spawn objects from a
 * short text, call the helpers and read the engine's own state back. The two pixel tests build
 * their own apps, because they need drawing switched on and a small screen.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/base/Debug.h"
#include "core/extensions/AnimationExtensions.h"
#include "core/extensions/CameraExtensions.h"
#include "core/extensions/Materials.h"
#include "core/extensions/QuaternionExtensions.h"
#include "core/extensions/TextureExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/extensions/UIExtensions.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace TransformExtensions;
using testing::ElementsAre;

class ExtensionsTest : public testing::Test {
protected:
    support::TestApp app{Tarnwell::RegisterCore};
};

TEST_F(ExtensionsTest, ChildrenLeaveAndComeBackWhereTheyStood) {
    SceneObject& root =
        app.Spawn("{name: A, scale: 2, position: [1, 0, 0], children: [{name: B, position: 1}, {name: C}]}");
    SceneObject& b = root.Child(0);
    EXPECT_EQ(GetPath(b), "/A/B");

    // Leaving the parent keeps B's place in the world: 1 + 2 * 1 = 3 on x and 0 + 2 * 1 = 2 on y
    // and z become its local position. Reparent needs the returned list to restore the order.
    const auto children = DeparentChildren(root);
    EXPECT_EQ(b.LocalPosition(), Vec3(3, 2, 2));
    Reparent(root, children);
    EXPECT_EQ(b.SiblingIndex(), 0);

    // World values are divided by the parent's scale of 2: (4, 1, 2) becomes (2, 0.5, 1), and a
    // world y of 6 becomes 3.
    SetGlobalScale(b, {4, 1, 2});
    SetPositionY(b, 6, Space::World);
    EXPECT_EQ(b.LocalScale(), Vec3(2, 0.5f, 1));
    EXPECT_EQ(b.LocalPosition(), Vec3(1, 3, 1));

    // With false the children still count until the next step.
    ClearChildren(root, false);
    EXPECT_EQ(root.ChildCount(), 2);
    app.Step();
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(ExtensionsTest, ANewPivotLeavesTheRectangleInPlace) {
    SceneObject& canvas = app.Spawn(R"(
Canvas:
children:
  - {name: Fixed, scale: 2, rotation: [0, 0, 30], RectTransform: {size: [200, 100]}}
  - {name: Stretched, RectTransform: {margin: 10}})");
    for (SceneObject* child : canvas.Children()) {
        RectTransform& rect = *child->GetComponent<RectTransform>();
        const Vec3 corner = rect.WorldCorners()[0];
        SetPivot(rect, 0, 1);
        EXPECT_LT(glm::distance(rect.WorldCorners()[0], corner), 0.01f) << child->Name();
    }
    RectTransform& stretched = *canvas.Child(1).GetComponent<RectTransform>();
    // Each setter returns the rectangle, so the innermost runs first. On this 1080 by 1920 canvas
    // a right margin of 3 ends at 1077 and a top margin of 4 at 1916.
    SetTop(SetRight(SetBottom(SetLeft(stretched, 1), 2), 3), 4);
    EXPECT_EQ(stretched.WorldRect(), Rect::FromCorners({1, 2}, {1077, 1916}));
}

TEST_F(ExtensionsTest, RotationsSettleTheShortWayRound) {
    app.Step();
    // The negated quaternion is the same turn with the opposite sign, so blending towards it
    // without a sign check would go the long way round.
    const Quat target = -AngleAxis(90, UP);
    Quat rotation, speed(0, 0, 0, 0);
    for (int frame = 0; frame < 90; ++frame) {
        const Quat next = QuaternionExtensions::SmoothDamp(rotation, target, speed, 0.2f);
        EXPECT_LE(Angle(next, target), Angle(rotation, target) + 0.1f);
        rotation = next;
    }
    EXPECT_LT(Angle(rotation, target), 0.2f);
}

TEST_F(ExtensionsTest, AReversedCurveIsItsMirrorImage) {
    const Curve curve({{0, 1, 0, 3}, {0.5f, 2, -1, 4}, {2, 5, 2, 0}});
    const Curve reversed = AnimationExtensions::Reverse(curve);
    for (float t = 0; t <= 2; t += 0.25f) EXPECT_NEAR(reversed.Evaluate(2 - t), curve.Evaluate(t), 1e-5f);
}

TEST_F(ExtensionsTest, CameraHelpersAgreeWithTheProjection) {
    using namespace CameraExtensions;
    Camera& camera = *app.Spawn("{position: [0, 0, -5], Camera: {cullingMask: []}}").GetComponent<Camera>();
    // At 90 degrees the view reaches as far sideways as forwards: 5 in front of the camera its
    // right edge is x = 5, and 2 in front, at z = -3, its left edge is x = -2.
    SetHorizontalFOV(camera, 90);
    EXPECT_NEAR(GetNormalizedScreenPosition(camera, {5, 0, 0}).x, 1, 1e-4f);
    EXPECT_LT(glm::distance(GetWorldPositionOnPlane(camera, {0, 960}, 2), Vec3(-2, 0, -3)), 1e-3f);

    for (const char* layer : {"UI", "Default", "no such layer"}) AddCulling(camera, layer);
    // Default goes in and out again, so bits 1 and 31 are what the other two names leave behind.
    RemoveCulling(camera, "Default");
    EXPECT_EQ(camera.m_CullingMask.bits, 0x8000'0002u);
}

TEST_F(ExtensionsTest, ControlsAreSetWithOrWithoutNotice) {
    Dropdown& dropdown =
        *app.Spawn("{base: templates/ui/dropdown, Dropdown: {options: [a, b, c]}}").GetComponent<Dropdown>();
    std::vector<int> heard;
    dropdown.onValueChanged.Subscribe(&dropdown, [&](int value) { heard.push_back(value); });
    // SetValue is silent and an unknown text changes nothing, so the only index heard is the 1 of
    // "b".
    UIExtensions::SetValue(dropdown, 2);
    UIExtensions::SetStringValue(dropdown, "unknown");
    EXPECT_EQ(UIExtensions::StringValue(dropdown), "c");
    UIExtensions::SetStringValue(dropdown, "b");
    EXPECT_THAT(heard, ElementsAre(1));

    SceneObject& row = app.Spawn("{ToggleGroup: {}, children: [{name: T, Toggle: {group: ..}, repeat: {count: 3}}]}");
    ToggleGroup& group = *row.GetComponent<ToggleGroup>();
    for (const int index : {0, 2, 1}) {
        UIExtensions::SetActiveElement(group, index, true);
        EXPECT_EQ(UIExtensions::GetActiveElement(group).Object().SiblingIndex(), index);
        EXPECT_EQ(group.ActiveToggles().size(), 1u);
    }
}

TEST_F(ExtensionsTest, ACopyOfAMaterialLeadsBackToIt) {
    const auto original = LoadAsset<Material>("materials/joystick_drop");
    EXPECT_EQ(Materials::FindOriginalMaterial(original->Instantiate(), Material::INSTANCE_SUFFIX), original);
    EXPECT_THAT(Shaders::GetColorPropertiesNames(*original->GetShader()), ElementsAre("_Color"));
}

TEST(DebugLines, OnlyADepthTestedLineIsHiddenByWhatStandsInFront) {
    support::TestApp app(Tarnwell::RegisterCore, {.screenSize = {64, 64}, .isDevelopmentBuild = true, .draws = true});
    app.Spawn("{position: [0, 0, -5], Camera: ~}");
    app.Spawn("MeshRenderer: {mesh: models/cube, material: materials/lit}");
    const auto isRed = [](int x) {
        const Color pixel = Texture2D(graphics::ReadScreen()).GetPixel(x, 32);
        return pixel.r > pixel.g + 0.5f;
    };
    // The depth-tested line goes first: should it outlast its frame, the cube still hides it at
    // the centre. The other order could leave red there.
    for (const bool depthTest : {true, false}) {
        Debug::DrawLine({-3, 0, 2}, {3, 0, 2}, {1, 0, 0, 1}, 1, depthTest);
        app.Step();
        EXPECT_TRUE(isRed(16)) << "beside the cube";
        EXPECT_EQ(isRed(32), !depthTest);
    }
}

TEST(TextureExtensions, ABrushLandsAtItsPlaceFromTheTopLeft) {
    support::TestApp app(Tarnwell::RegisterCore, {.screenSize = {64, 64}, .draws = true});
    Texture2D brush;
    brush.SetPixel(0, 0, WHITE);
    brush.Apply();
    RenderTexture target({32, 32});

    // A quarter from the top left of 32 pixels is x = 8 and, counted from the bottom, y = 24.
    // Pixel (11, 27) has its centre 3.5 off on both axes: inside an upright square of half-width
    // 4, but outside the turned one, since 3.5 + 3.5 = 7 exceeds 4 * 1.414 = 5.66.
    TextureExtensions::DrawBrushAtUV(target, brush, {0.25f, 0.25f}, 8, {1, 0, 0, 1}, 45);
    const Texture2D stamped(graphics::Read(target));
    EXPECT_EQ(stamped.GetPixel(8, 24), (Color{1, 0, 0, 1}));
    EXPECT_EQ(stamped.GetPixel(11, 27), TRANSPARENT) << "the corner is turned away";

    TextureExtensions::ClearRT(target);
    EXPECT_EQ(Texture2D(graphics::Read(target)).GetPixel(8, 24), TRANSPARENT);
}

}  // namespace
