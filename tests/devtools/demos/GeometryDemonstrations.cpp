/*
 * Holds the demonstrations for the geometry scenes: each function works a scene as a user would
 * and compares a measured quantity before and after, such as remaining matter, mesh radius or
 * pixel colour. The table at the end pairs scene names with functions and marks the two that need
 * real drawing because their result is read from pixels.
 */
#include "devtools/demos/Demonstration.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "geometry/cubes/MarchingCubesGrid.h"
#include "geometry/squares/MarchingSquaresGrid.h"

namespace gallery_test {
namespace {

// Goes through the main camera as it stands, so a pixel found earlier is stale once the camera has
// moved. The depth is dropped.
Vec2 PixelOf(const Vec3& point) {
    return engine::Camera::Main()->WorldToScreenPoint(point);
}

void UseMarchingCubes(TestApp& app) {
    const auto& grid = On<Tarnwell::MarchingCubes::MarchingCubesGrid>("Block");
    const auto matter = [&] { return grid.GetNormalizedValueInsideSphere({}, 10); };
    app.Tap(PixelOf({}));
    const float dug = matter();
    EXPECT_LT(dug, 1);

    platform::ScriptedWindow& script = *app.Device().window;
    // The right button is pushed into the window directly, without a new position, so it acts
    // where the tap before it dug. It is held for two frames and puts matter back.
    script.Push(engine::MouseButtonEvent{engine::MouseButton::Right, true});
    app.Step(2);
    script.Push(engine::MouseButtonEvent{engine::MouseButton::Right, false});
    app.Step();
    const float filled = matter();
    EXPECT_GT(filled, dug);

    // Far more than pitch and distance allow.
    script.Push(engine::KeyEvent{Key::LeftAlt, true});
    script.Push(engine::WheelEvent{-1000});
    app.Drag({540, 1200}, {540, 400});
    // However far the input goes, the camera ends straight above the centre at distance 12. The
    // unchanged amount of matter shows that a drag with Alt held turns the view and does not dig.
    EXPECT_TRUE(support::NearPoint(engine::Camera::Main()->Object().Position() - grid.GetCenter(), {0, 12, 0}, 0.05f));
    EXPECT_EQ(matter(), filled);
    Tap(app, "Reset");
    EXPECT_EQ(matter(), 1);
}

void UseMarchingSquares(TestApp& app) {
    for (const auto* name : {"Round", "Square"}) {
        const auto& grid = On<Tarnwell::MarchingSquares::MarchingSquaresGrid>(name);
        const float whole = grid.TotalValue();
        // The small offset keeps the tap off the exact centre of the grid.
        app.Tap(PixelOf(grid.Object().Position() + Vec3(0.03f, 0.02f, 0)));
        EXPECT_LT(grid.TotalValue(), whole);
        Tap(app, "Reset");
        EXPECT_EQ(grid.TotalValue(), whole);
    }
}

void UseLevelBuilder(TestApp& app) {
    const engine::SceneObject& levels = *FindObject("Levels");
    for (const auto& [button, level] : {std::pair("BonusTemplate", "Bonus"),
                                        {"BonusProcedural", "Bonus_Seed:1"},
                                        {"DefaultTemplate", "Dogleg"},
                                        {"DefaultProcedural", "Detour_Seed:1"}}) {
        Tap(app, button);
        // Each button replaces the level built by the one before, so there is one child, not a
        // growing list.
        ASSERT_EQ(levels.ChildCount(), 1);
        EXPECT_EQ(levels.Child(0).Name(), level);
    }
}

void UseLevelBuilderTester(TestApp& app) {
    Tap(app, "Play");
    // The second wait follows Stop: had the run gone on, the text would have moved past seed 3.
    app.Run(1.2f);
    Tap(app, "Stop");
    app.Run(1);
    EXPECT_THAT(ShownTexts(), Contains("Seed 3 (3 of 10)"));
    Tap(app, "Seed");
    app.Type("42");
    app.PressKey(Key::Return);
    // Either of two templates may be picked for the seed, so the two counts are added and must
    // give exactly one level.
    EXPECT_EQ(CountNamed("Dogleg_Seed:42") + CountNamed("Detour_Seed:42"), 1);
    Tap(app, "Reset");
    EXPECT_FALSE(FindObject("Placer"));
}

void UseJelly(TestApp& app) {
    const engine::Mesh& mesh = *On<engine::MeshRenderer>("Pudding").SharedMesh();
    const float radius = mesh.Radius();
    app.Press(PixelOf(FindObject("Pudding")->Position() + engine::UP));
    app.Run(0.3f);
    // The mesh is held by reference, so its radius follows the deformation: it bulges under the
    // finger and settles back after release.
    EXPECT_GT(mesh.Radius(), radius + 0.03f);
    app.Release();
    app.Run(4);
    EXPECT_NEAR(mesh.Radius(), radius, 0.005f);
    // The pudding turns at 50 degrees a second throughout. At about 4.3 seconds that is some 215
    // degrees, still short of the wrap at 360.
    EXPECT_NEAR(FindObject("Pudding")->EulerAngles().y, 50 * engine::Time::Now(), 2);
}

void UseFluid(TestApp& app) {
    const Vec2 middle = PixelOf({});
    const auto water = engine::graphics::ReadScreen().At(middle.x, middle.y);
    app.Press(middle);
    app.Step(4);
    EXPECT_GT(engine::graphics::ReadScreen().At(middle.x, middle.y).r, water.r + 40);
}

void UseLineDrawer(TestApp& app) {
    app.Drag(PixelOf({-2.2f, 0, 0}), PixelOf({2.2f, 0, 0}));
    // The drawn line holds the ball above zero for the whole wait; once it is cleared, the ball
    // falls through.
    EXPECT_FALSE(app.RunUntil([] { return FindObject("Green")->Position().y < 0; }, 1.5f));
    Tap(app, "Clear");
    EXPECT_TRUE(app.RunUntil([] { return FindObject("Green")->Position().y < 0; }, 2));
}

void UseMetaballs(TestApp& app) {
    const auto partlyCoveredPixels = [] {
        const auto picture = engine::LoadAsset<engine::RenderTexture>("gallery/geometry/drops_picture");
        const engine::Bitmap pixels = engine::graphics::Read(*picture);
        // Pixels that are neither empty nor solid form the soft rims of the drops, so sharpening
        // must cut their number to under a quarter.
        return std::ranges::count_if(pixels.Pixels(), [](auto pixel) { return pixel.a > 0 && pixel.a < 255; });
    };
    const auto blurred = partlyCoveredPixels();
    Tap(app, "ShowSharp");
    EXPECT_LT(partlyCoveredPixels(), blurred / 4);

    // The remaining check needs positions only, so ten seconds are simulated without drawing
    // frames.
    engine::App().SetDrawsFrames(false);
    app.Run(10);
    for (const auto& drop : engine::FindComponents<engine::Rigidbody2D>()) {
        EXPECT_LT(glm::length(drop->Object().Position()), 2.4f) << "It has left the drum.";
    }
}

}  // namespace

std::vector<Demonstration> GeometryDemonstrations() {
    return {
        {.scene = "fluid", .use = UseFluid, .draws = true},
        {"jelly", UseJelly},
        {"level-builder", UseLevelBuilder},
        {"level-builder-tester", UseLevelBuilderTester},
        {"line-drawer", UseLineDrawer},
        {"marching-cubes", UseMarchingCubes},
        {"marching-squares", UseMarchingSquares},
        {.scene = "metaballs", .use = UseMetaballs, .draws = true},
    };
}

}  // namespace gallery_test
