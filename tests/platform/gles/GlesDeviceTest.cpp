/*
 * Draws small scenes through the real graphics device and compares single pixels of the result.
 * The fixture sets up a 64 by 64 screen and a flat camera, tests spawn squares, sprites, lines or
 * overlays, and Draw renders one picture and reads it back. Since eight pixels make a unit and the
 * middle is at 32, a point x lands on pixel 32 + 8 * x, and y likewise, counted from the bottom.
 * Other tests render into textures or run compute kernels and read those instead.
 */
#include <array>

#include "engine/RegisterEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "support/TestApp.h"

namespace engine {
namespace {

constexpr int SIDE = 64;
constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

testing::AssertionResult Shows(const Bitmap& picture, Vec2i at, const Color& wanted) {
    const Color seen = picture.At(at.x, at.y).ToColor();
    // Each channel, alpha included, may be off by less than 0.02, about five steps of 255, which
    // leaves room for rounding.
    if (glm::all(glm::lessThan(glm::abs((seen - wanted).ToVec4()), Vec4(0.02f)))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}) is [{}, {}, {}, {}]", at.x, at.y, seen.r, seen.g,
                                                      seen.b, seen.a);
}

/// Turns the camera's picture upside down.
class Flip final : public Component, public PostEffect {
public:
    void Apply(const RenderTexture& source, RenderTexture& target) override {
        // A half turn swaps both axes: what was at pixel (48, 48) ends up at (16, 16).
        graphics::DrawTexture(target, source, {{}, target.Size()}, WHITE, 180);
    }
};

/// The camera sees x and y from -4 to 4, eight pixels to the unit, against black.
class GlesDevice : public testing::Test {
protected:
    // Draws without stepping the app, so nothing in the scene moves on between two pictures.
    static Bitmap Draw() {
        App().Draw();
        return graphics::ReadScreen();
    }
    SceneObject& AddSquare(std::string_view pose, std::string_view color, std::string_view material = "unlit") {
        return m_App.Spawn(fmt::format(
            "{{{}, MeshRenderer: {{mesh: models/quad, material: materials/{}, color: '{}'}}}}", pose, material, color));
    }

    // Must come before m_Camera, whose initialiser spawns into it.
    support::TestApp m_App{RegisterEngine, {.screenSize = {SIDE, SIDE}, .draws = true}};
    Camera& m_Camera =
        *m_App.Spawn("Camera: {orthographic: true, orthographicSize: 4, clear: Color, background: '#000000'}")
             .GetComponent<Camera>();
};

TEST_F(GlesDevice, BuildsEveryShippedShaderAndReportsABrokenOne) {
    for (const std::string& file : ListContentFiles("shaders")) {
        // A file with no `main` is only there to be included.
        if (!file.ends_with(".glsl") || ReadContentFile(file)->find("main(") == std::string::npos) continue;
        // The asset name is the file name without its extension.
        EXPECT_TRUE(LoadAsset<Shader>(file.substr(0, file.rfind('.')))->IsSupported()) << file;
    }
    Shader broken;
    broken.SetSource("void main() { nonsense; }");
    EXPECT_FALSE(broken.IsSupported());
    // The broken source leaves exactly one error, and the shipped shaders before it left none.
    EXPECT_EQ(m_App.TakeErrors().size(), 1u);
}

TEST_F(GlesDevice, DrawsFrontFacesByDepthAlsoWhenMirrored) {
    // A negative scale reverses the winding of the square, which must still count as its front. It
    // covers pixels 40 to 56.
    AddSquare("position: [2, 2, 5], scale: [-2, 2, 2]", "#FF0000");
    // Farther away but added later, so without a depth test it would hide the red one. At (35, 35)
    // it lies outside the red square and shows.
    AddSquare("position: [2, 2, 6], scale: 4", "#00FF00");
    // Turned by half a circle, it shows its back, which is not drawn.
    AddSquare("position: [-2, -2, 5], scale: 2, rotation: [0, 180, 0]", "#0000FF");
    const Bitmap picture = Draw();
    EXPECT_TRUE(Shows(picture, {48, 48}, RED));
    EXPECT_TRUE(Shows(picture, {35, 35}, GREEN));
    EXPECT_TRUE(Shows(picture, {16, 16}, BLACK));
}

TEST_F(GlesDevice, BlendsFarToNear) {
    // The nearer square is added first, so the order must come from the distance. Alpha 80 in hex
    // is about 0.5, and red over blue gives half of each.
    AddSquare("position: [0, 0, 5], scale: 8", "#FF000080", "unlit_blended");
    AddSquare("position: [0, 0, 6], scale: 8", "#0000FF", "unlit_blended");
    EXPECT_TRUE(Shows(Draw(), {20, 40}, {0.5f, 0, 0.5f}));
}

TEST_F(GlesDevice, ALevelSurfaceShowsItsOwnColourUntilTheFogTakesIt) {
    // The camera looks straight down on a square lying 10 units below it.
    m_Camera.Object().SetEulerAngles({90, 0, 0});
    AddSquare("position: [0, -10, 0], rotation: [90, 0, 0], scale: 8", "#E0233F", "matte");
    const Color authored = Color::FromHex(0xE0233F);
    EXPECT_TRUE(Shows(Draw(), {32, 32}, authored));

    m_App.Spawn("Atmosphere: {fog: true, fogColor: '#0000FF', fogStart: 5, fogEnd: 15}");
    // At distance 10 the fog from 5 to 15 has come to (10 - 5) / (15 - 5) = 0.5, so the colour is
    // half way to blue.
    EXPECT_TRUE(Shows(Draw(), {32, 32}, Lerp(authored, BLUE, 0.5f)));
}

TEST_F(GlesDevice, SpritesKeepTheirShapeAndLinesTheirWidth) {
    m_App.Spawn(
        "{position: [-2, 2, 5], SpriteRenderer: {sprite: sprites/particles/spark, pixelsPerUnit: 16, color: "
        "'#FF0000'}}");
    m_App.Spawn(
        "{position: [2, 2, 5], scale: 4, MeshRenderer: {mesh: models/quad, material: materials/particles/spark}}");
    m_App.Spawn(
        "LineRenderer: {points: [[-3, -2, 5], [3, -2, 5]], width: 1, material: materials/unlit, color: '#00FF00'}");
    // The middle of the sprite and of the particle is filled while a point near the corner stays
    // black. The line lies at y = -2, row 16, and its width of 1 covers rows 12 to 20: row 18 is
    // inside and row 22 is not.
    const Bitmap picture = Draw();
    EXPECT_TRUE(Shows(picture, {16, 48}, RED));
    EXPECT_TRUE(Shows(picture, {3, 35}, BLACK));
    EXPECT_TRUE(Shows(picture, {48, 48}, WHITE));
    EXPECT_TRUE(Shows(picture, {35, 35}, BLACK));
    EXPECT_TRUE(Shows(picture, {32, 18}, GREEN));
    EXPECT_TRUE(Shows(picture, {32, 22}, BLACK));
}

TEST_F(GlesDevice, TheOverlayCutsOutlinedTextFromADistanceFieldAndFollowsUpdates) {
    const auto field = std::make_shared<Texture2D>(Vec2i(SIDE, 1));
    // Alpha rises from 0 at the left to 1 at the right, and stands for the distance in the field.
    for (int x = 0; x < SIDE; ++x) field->SetPixel(x, 0, WHITE.WithAlpha(x / (SIDE - 1.0f)));
    field->Apply();
    // The source captures field by reference and runs on each draw, so all drawing has to happen
    // within this test.
    AddOverlaySource([&](Overlay& overlay) {
        const auto corner = [](float u, float v) {
            return OverlayVertex{{u * SIDE, v * SIDE, 0}, {u, v}, Color32::From(RED),
                                 Color32::From(GREEN),    0.75f,  0.25f};
        };
        const std::array vertices{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        const std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
        overlay.Submit({.vertices = vertices, .indices = indices, .texture = field, .scissor = Rect{{}, {SIDE, 32}}});
    });
    // The field is about 0.13 at pixel 8, 0.51 at 32 and 0.89 at 56, which gives nothing, the
    // outline's green and the fill's red. Row 56 is cut off by the scissor, which ends at 32.
    const Bitmap picture = Draw();
    EXPECT_TRUE(Shows(picture, {8, 8}, BLACK));
    EXPECT_TRUE(Shows(picture, {32, 8}, GREEN));
    EXPECT_TRUE(Shows(picture, {56, 8}, RED));
    EXPECT_TRUE(Shows(picture, {56, 56}, BLACK));

    // Raises the field to 1 for pixels 4 to 11. The change shows in the next picture, after Apply,
    // where pixel 8 was black before.
    field->SetBlock({4, 0}, Bitmap({8, 1}, Color32::From(WHITE)));
    field->Apply();
    EXPECT_TRUE(Shows(Draw(), {8, 8}, RED));
}

TEST_F(GlesDevice, ACameraThatSeesNothingStillClearsAndLaterDrawsByDepth) {
    AddSquare("position: [0, 0, 5]", "#FF0000");
    m_Camera.m_Background = BLUE;
    // An empty mask leaves no layer to draw, but the background must still be painted.
    m_Camera.m_CullingMask = {};
    EXPECT_TRUE(Shows(Draw(), {32, 32}, BLUE));

    m_Camera.m_CullingMask = LayerMask::All();
    // Added after the red square but behind it. Red covers pixels 28 to 36, green 8 to 56, and the
    // corner keeps the background.
    AddSquare("position: [0, 0, 6], scale: [6, 6, 1]", "#00FF00");
    const Bitmap picture = Draw();
    EXPECT_TRUE(Shows(picture, {32, 32}, RED));
    EXPECT_TRUE(Shows(picture, {32, 12}, GREEN));
    EXPECT_TRUE(Shows(picture, {2, 2}, BLUE));
}

TEST_F(GlesDevice, ACameraCanPaintOnATextureWithoutClearingIt) {
    m_Camera.m_Target = std::make_shared<RenderTexture>(Vec2i(SIDE));
    // Without clearing, the second render adds to what the first one left. The strokes lie around
    // pixels 16 and 48, and the gap between them stays as transparent as the texture began.
    m_Camera.m_Clear = CameraClear::Nothing;
    SceneObject& brush = AddSquare("position: [-2, 0, 5]", "#FF0000");
    m_Camera.Render();
    brush.SetPosition({2, 0, 5});
    m_Camera.Render();

    const Bitmap painted = graphics::Read(*m_Camera.m_Target);
    EXPECT_TRUE(Shows(painted, {16, 32}, RED));
    EXPECT_TRUE(Shows(painted, {48, 32}, RED));
    EXPECT_TRUE(Shows(painted, {32, 32}, TRANSPARENT));
}

TEST_F(GlesDevice, TheLastPictureBridgesAShortGapBetweenCameras) {
    AddSquare("position: [0, 0, 5]", "#FF0000");
    m_App.Step();
    m_Camera.SetEnabled(false);
    // After two frames without a camera the last picture still stands; after ten more it is gone.
    m_App.Step(2);
    EXPECT_TRUE(Shows(graphics::ReadScreen(), {32, 32}, RED));
    m_App.Step(10);
    EXPECT_FALSE(Shows(graphics::ReadScreen(), {32, 32}, RED));
}

TEST_F(GlesDevice, PostEffectsApplyWhileEnabled) {
    AddSquare("position: [2, 2, 5]", "#FF0000");
    // The square sits around (48, 48). With the effect on it appears at (16, 16), and with it off
    // it is back in place.
    Flip& flip = m_Camera.Object().AddComponent<Flip>();
    EXPECT_TRUE(Shows(Draw(), {16, 16}, RED));
    flip.SetEnabled(false);
    EXPECT_TRUE(Shows(Draw(), {48, 48}, RED));
}

TEST_F(GlesDevice, KernelsReadAndWriteHalfFloatTextures) {
    ComputeShader shader;
    shader.SetSource(R"(
#pragma kernel Fill
#pragma kernel Scale
layout(local_size_x = 8, local_size_y = 8) in;
layout(binding = 1, rgba16f) writeonly uniform image2D Target;
uniform highp sampler2D Source;
uniform vec4 Value;
uniform float Factor;
void main() {
    ivec2 at = ivec2(gl_GlobalInvocationID.xy);
#ifdef KERNEL_Fill
    imageStore(Target, at, Value);
#else
    imageStore(Target, at, texelFetch(Source, at, 0) * Factor);
#endif
})");
    const auto first = std::make_shared<RenderTexture>(Vec2i(16), TextureFormat::RGBAHalf);
    const auto second = std::make_shared<RenderTexture>(Vec2i(16), TextureFormat::RGBAHalf);
    // Negative values and values beyond 1 must survive in the first texture: times -0.25 they
    // become 1, 0.5, 0 and 1.
    shader.SetVector("Value", {-4, -2, 0, -4});
    shader.SetFloat("Factor", -0.25f);
    shader.SetTexture(0, "Target", first);
    shader.SetTexture(1, "Source", first);
    shader.SetTexture(1, "Target", second);
    // Two groups by one, of 8 by 8 each, fill only rows 0 to 7 of 16. That is why row 4 has the
    // colour later on and row 12 is still transparent.
    shader.Dispatch(0, 2, 1);
    shader.Dispatch(1, 2, 2);

    RenderTexture copy(Vec2i(16));
    graphics::Blit(*second, copy);
    EXPECT_TRUE(Shows(graphics::Read(copy), {12, 4}, {1, 0.5f, 0, 1}));
    EXPECT_TRUE(Shows(graphics::Read(*second), {12, 12}, TRANSPARENT));
    // With two kernels, index 2 is the first one out of range.
    EXPECT_THROW(shader.Dispatch(2, 1, 1), std::out_of_range);
}

}  // namespace
}  // namespace engine
