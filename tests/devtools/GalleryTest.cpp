/*
 * Plays through the gallery scenes, giving each its main input and looking for its main effect.
 * The DEMONSTRATIONS table pairs a scene with a function, and the parameterized Gallery test loads
 * the scene, lets it settle for two steps, runs the function and finally looks for clipped labels.
 * Functions that judge by pixels need a row that turns drawing on, which also selects the small
 * screen. A last test compares the table with the scene files, so neither can grow without the
 * other.
 */
#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "core/pooling/ObjectPool.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Strings.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "geometry/cubes/MarchingCubesGrid.h"
#include "geometry/squares/MarchingSquaresGrid.h"
#include "presentation/audio/AudioManager.h"
#include "support/Near.h"
#include "support/Ui.h"

namespace {

using engine::FindObject;
using engine::Key;
using engine::Vec2;
using engine::Vec3;
using support::ShownTexts;
using support::Tap;
using support::TestApp;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr engine::Vec2i SCREEN{1080, 1920};
// A quarter of SCREEN in each direction, which leaves a sixteenth of the pixels to draw and read
// back.
constexpr engine::Vec2i SMALL_SCREEN{270, 480};

/// Gives a scene its main input, and expects its main effect.
struct Demonstration {
    std::string_view scene;
    void (*use)(TestApp& app);
    bool draws = false;  ///< The effect is in the pixels; the screen is then the small one.
};

/// For a scene that is only there to be looked at.
void Watch(TestApp& app) {
    app.Run(0.5f);
}

void UseJoysticks(TestApp& app) {
    app.Press({400, 1300});
    app.MoveTo({500, 1300});
    app.MoveTo({600, 1300});
    // The knob is measured against its base after the drag, so the check holds even if the base
    // has moved along.
    const auto base = FindObject("Movable/Base");
    EXPECT_GT(base->Find("Knob")->Position().x, base->Position().x + 50);
}

void UseUi(TestApp& app) {
    Tap(app, "Music");
    EXPECT_TRUE(FindObject("Music/Off"));
}

void UseWidgets(TestApp& app) {
    Tap(app, "Attention");
    app.Run(0.5f);
    EXPECT_THAT(ShownTexts(), Contains("Not enough coins"));
}

// The path must lead to an object that has a T: both results are dereferenced without a check.
template <class T>
T& On(std::string_view path) {
    return *FindObject(path)->GetComponent<T>();
}

// Looks at root objects only, and by prefix, so copies with something added to their name count
// too while children do not.
int CountNamed(std::string_view prefix) {
    return static_cast<int>(std::ranges::count_if(
        engine::RootObjects(), [&](const auto* object) { return object->Name().starts_with(prefix); }));
}

void UseControls(TestApp& app) {
    constexpr Vec2 PAD{540, 1300};
    // Before the Started toggle is on, a touch must leave no trace in the texts.
    app.Tap(PAD);
    EXPECT_THAT(ShownTexts(), Not(Contains(HasSubstr("[0]"))));
    Tap(app, "Started/Toggle");
    app.Press(PAD);
    EXPECT_THAT(ShownTexts(), Contains(HasSubstr("[0] IPos=")));
    app.Release();

    // Switches A on, B on and A off again. The controls stay locked throughout because B still
    // holds its lock; only releasing B as well unlocks them.
    for (const auto* lock : {"LockA/Toggle", "LockB/Toggle", "LockA/Toggle"}) {
        Tap(app, lock);
        EXPECT_THAT(ShownTexts(), Contains("LOCKED"));
    }
    Tap(app, "LockB/Toggle");
    EXPECT_THAT(ShownTexts(), Not(Contains("LOCKED")));

    // A tap on a slider lands in its middle and sets the value there.
    Tap(app, "Distance/Slider");
    Tap(app, "Time/Slider");
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"Swipe Min Dist: 1.50cm", "Swipe Max Time: 0.50s"}));
}

void UseInputRecorder(TestApp& app) {
    Tap(app, "Record");
    Tap(app, "Go");
    app.Drag({200, 1000}, {900, 1200});
    const int markers = CountNamed("Marker");
    EXPECT_GT(markers, 5);
    // The marker lives in the world, so it is projected back to the screen and its depth dropped
    // before it is compared with the start of the drag.
    const Vec3 first = engine::Camera::Main()->WorldToScreenPoint(FindObject("Marker")->Position());
    EXPECT_TRUE(support::NearPoint({Vec2(first), 0}, {200, 1000, 0}, 1));
    Tap(app, "Stop");
    app.Run(1.1f);
    EXPECT_EQ(CountNamed("Marker"), 0);

    Tap(app, "Play");
    // The replay has to leave at least as many markers as the recorded drag did. The extra second
    // afterwards lets it run out before the pointer is used again.
    EXPECT_TRUE(app.RunUntil([&] { return CountNamed("Marker") >= markers; }, 2));
    app.Run(1);

    const auto draggable = FindObject("Draggable");
    const Vec3 home = draggable->Position();
    // The draggable's position serves directly as a screen point, with no camera in between.
    // Letting go must bring it back to where it was.
    app.Press(home);
    app.MoveTo({500, 1100});
    app.MoveTo({300, 1000});
    EXPECT_TRUE(support::NearPoint(draggable->Position(), {300, 1000, 0}));
    app.Release();
    EXPECT_TRUE(support::NearPoint(draggable->Position(), home));
}

void UseCountingText(TestApp& app) {
    On<engine::Slider>("Duration/Slider").SetValue(0.5f);
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"50", ".5s"}));
    On<engine::TextField>("Target/Field").SetText("730");
    Tap(app, "Go");
    // Clears the field, so that a "730" on screen can only come from the counter. It must be
    // missing at first and appear once the half second set above has passed.
    On<engine::TextField>("Target/Field").SetText("");
    EXPECT_THAT(ShownTexts(), Not(Contains("730")));
    app.Run(0.6f);
    EXPECT_THAT(ShownTexts(), Contains("730"));

    // The target field has been cleared by now, and starting the count must report exactly one
    // error.
    Tap(app, "Go");
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

void UseMaterialSwitcher(TestApp& app) {
    const auto& body = On<engine::MeshRenderer>("Body");
    const auto own = body.SharedMaterial();
    for (const auto* held : {"Flash", "Hit"}) {
        // The button must be reachable on screen, as the point is dereferenced unchecked. These
        // two materials go away after the release, whereas Dead stays until Reset.
        app.Press(*support::ReachablePoint(*FindObject(held)));
        app.Step(2);
        EXPECT_NE(body.SharedMaterial(), own) << held;
        app.Release();
        app.Run(0.5f);
        EXPECT_EQ(body.SharedMaterial(), own) << held;
    }
    Tap(app, "Dead");
    app.Run(2);
    EXPECT_NE(body.SharedMaterial(), own);
    Tap(app, "Reset");
    EXPECT_EQ(body.SharedMaterial(), own);
}

void UseShaker(TestApp& app) {
    // Measures where the figure appears on screen, so shaking the figure and shaking the camera
    // show up in the same way. It looks both up anew at each call.
    const auto onScreen = [] { return engine::Camera::Main()->WorldToScreenPoint(FindObject("Figure")->Position()); };
    const Vec3 rest = onScreen();
    for (const auto* button : {"ShakeFigure", "ShakeCamera"}) {
        Tap(app, button);
        EXPECT_TRUE(app.RunUntil([&] { return glm::distance(onScreen(), rest) > 5; }, 0.5f)) << button;
        app.Run(1);
        EXPECT_TRUE(support::NearPoint(onScreen(), rest, 0.1f)) << button;
    }
}

void UseSpriteBurst(TestApp& app) {
    Tap(app, "Few");
    Tap(app, "Many");
    // The counter must not jump at the taps; it reaches the total of both bursts while time runs.
    EXPECT_THAT(ShownTexts(), Contains("0"));
    app.Run(2.5f);
    EXPECT_THAT(ShownTexts(), Contains("350"));
}

void UseAudio(TestApp& app) {
    using Tarnwell::Audio::AudioManager;
    app.PressKey(Key::Alpha4);
    Tap(app, "Solo_Loop/Play");
    Tap(app, "Positional/Play");
    app.Run(3);
    // After three seconds the loops must still be playing, the one started by key as well as those
    // started by buttons.
    for (const auto* loop : {"AmbienceMusic", "Solo_Loop", "Multi_Loop"})
        EXPECT_TRUE(AudioManager::IsPlaying(loop)) << loop;

    Tap(app, "Positional/Stop");
    app.Run(0.5f);
    EXPECT_FALSE(AudioManager::IsPlaying("Multi_Loop"));
    // This key ends Solo_Loop but must leave the music running.
    app.PressKey(Key::A);
    app.Run(0.5f);
    EXPECT_FALSE(AudioManager::IsPlaying("Solo_Loop"));
    EXPECT_TRUE(AudioManager::IsPlaying("AmbienceMusic"));

    // The same key pauses and resumes, so the expected state alternates.
    for (const bool paused : {true, false}) {
        app.PressKey(Key::P);
        EXPECT_EQ(AudioManager::IsAudioPause(), paused);
    }
    // The button is a toggle and sound starts enabled, so one tap switches it off.
    Tap(app, "EnableAllSounds");
    EXPECT_FALSE(AudioManager::IsAudioEnable());
}

// Serves both pool scenes, which therefore need an object named Pool, a Take button and a reaction
// to Space. One object is taken by key and one by button, and both must return without further
// input.
void UsePool(TestApp& app) {
    const auto& pool = On<Tarnwell::Pooling::ObjectPool>("Pool");
    app.PressKey(Key::Space);
    Tap(app, "Take");
    app.Run(0.5f);
    EXPECT_EQ(pool.BusyCount(), 2);
    app.Run(2);
    EXPECT_EQ(pool.BusyCount(), 0);
}

void SeeBezier(TestApp&) {
    std::vector<Vec3> beads;
    for (const auto* object : engine::RootObjects()) {
        if (object->Name() == "Sphere") beads.push_back(object->Position());
    }
    ASSERT_GT(beads.size(), 20u);
    // Neighbours in root order must lie 0.7 apart, give or take 0.1. The loop stops before the
    // last bead, so the final gap is left unchecked.
    for (std::size_t i = 1; i + 1 < beads.size(); ++i) EXPECT_NEAR(glm::distance(beads[i - 1], beads[i]), 0.7f, 0.1f);
}

void UsePalette(TestApp& app) {
    app.PressKey(Key::Space);
    const auto& block = On<engine::MeshRenderer>("Block");
    EXPECT_TRUE(support::NearColor(block.SharedMaterial()->GetColor(), engine::Color::FromHex(0x6C4DF6)));
    Tap(app, "Dusk");
    EXPECT_TRUE(support::NearColor(block.SharedMaterial()->GetColor(), engine::Color::FromHex(0xFF5CC8)));
    app.Run(3);
    EXPECT_NEAR(block.Object().Position().y, 0.9f, 0.6f);
}

void UseGraffiti(TestApp& app) {
    // Steps once so that a new frame is drawn, then reads the red part of a pixel in the middle
    // column, 270 / 2 = 135. The stroke from 115 to 155 passes over it.
    const auto redInTheMiddle = [&app] {
        app.Step();
        return engine::graphics::ReadScreen().At(135, 300).r;
    };
    const auto bare = redInTheMiddle();
    Tap(app, "Green");
    app.Drag({115, 300}, {155, 300});
    // Red must fall to 0x12, or 18, within 8 either way. After Clear the pixel must match its
    // first value exactly.
    EXPECT_NEAR(redInTheMiddle(), 0x12, 8);
    Tap(app, "Clear");
    EXPECT_EQ(redInTheMiddle(), bare);
}

void UseKeyboardRunner(TestApp& app) {
    const auto runner = FindObject("Runner");
    const auto head = FindObject("Neck/Head");
    // Only the press is sent, never a release, so the key stays held for the rest of the function.
    app.Device().window->Push(engine::KeyEvent{Key::RightArrow, true});
    app.Run(0.5f);
    EXPECT_TRUE(support::NearPoint(runner->Position(), {1.5f, 0, 2}, 0.2f));
    // The head trails behind the runner's sideways move and has not caught up yet.
    EXPECT_LT(head->Position().x, 1.3f);

    // Both arrows are now down, and the runner must not leave x = 1.5. Forward motion is 4 units a
    // second: 2 after half a second, 14 after three and a half.
    app.Device().window->Push(engine::KeyEvent{Key::LeftArrow, true});
    app.Run(3);
    EXPECT_TRUE(support::NearPoint(head->Position(), {1.5f, 3.2f, 14}, 0.2f));
    EXPECT_TRUE(support::NearPoint(engine::Camera::Main()->Object().Position() - runner->Position(), {0, 5, -7.5f}));
}

// The conversion to Vec2 drops the depth that the projection also returns.
Vec2 PixelOf(const Vec3& point) {
    return engine::Camera::Main()->WorldToScreenPoint(point);
}

void UseMarchingCubes(TestApp& app) {
    const auto& grid = On<Tarnwell::MarchingCubes::MarchingCubesGrid>("Block");
    // The filled share of a sphere of radius 10 around the origin: 1 for the untouched block, less
    // once something is dug away.
    const auto matter = [&] { return grid.GetNormalizedValueInsideSphere({}, 10); };
    app.Tap(PixelOf({}));
    const float dug = matter();
    EXPECT_LT(dug, 1);

    platform::ScriptedWindow& script = *app.Device().window;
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
    // The camera must end straight above the centre at a distance of 12. With Alt held the drag
    // turns the view and digs nothing, so the matter stays exactly as it was.
    EXPECT_TRUE(support::NearPoint(engine::Camera::Main()->Object().Position() - grid.GetCenter(), {0, 12, 0}, 0.05f));
    EXPECT_EQ(matter(), filled);
    Tap(app, "Reset");
    EXPECT_EQ(matter(), 1);
}

void UseMarchingSquares(TestApp& app) {
    for (const auto* name : {"Round", "Square"}) {
        const auto& grid = On<Tarnwell::MarchingSquares::MarchingSquaresGrid>(name);
        const float whole = grid.TotalValue();
        app.Tap(PixelOf(grid.Object().Position() + Vec3(0.03f, 0.02f, 0)));
        EXPECT_LT(grid.TotalValue(), whole);
        Tap(app, "Reset");
        EXPECT_EQ(grid.TotalValue(), whole);
    }
}

void UseLevelBuilder(TestApp& app) {
    const engine::SceneObject& levels = *FindObject("Levels");
    // Only the first pair spells out its type; the braced ones take it from there.
    for (const auto& [button, level] : {std::pair("BonusTemplate", "Bonus"),
                                        {"BonusProcedural", "Bonus_Seed:1"},
                                        {"DefaultTemplate", "Dogleg"},
                                        {"DefaultProcedural", "Detour_Seed:1"}}) {
        Tap(app, button);
        // Each button must replace the previous level, not add to it. The assertion also guards
        // the Child(0) below.
        ASSERT_EQ(levels.ChildCount(), 1);
        EXPECT_EQ(levels.Child(0).Name(), level);
    }
}

void UseLevelBuilderTester(TestApp& app) {
    Tap(app, "Play");
    app.Run(1.2f);
    Tap(app, "Stop");
    app.Run(1);
    // Read a second after Stop, so the count must have stood still meanwhile.
    EXPECT_THAT(ShownTexts(), Contains("Seed 3 (3 of 10)"));
    Tap(app, "Seed");
    app.Type("42");
    app.PressKey(Key::Return);
    // Either of two levels may come out for the seed, so their counts are added and exactly one
    // must be there.
    EXPECT_EQ(CountNamed("Dogleg_Seed:42") + CountNamed("Detour_Seed:42"), 1);
    Tap(app, "Reset");
    EXPECT_FALSE(FindObject("Placer"));
}

void UseJelly(TestApp& app) {
    const engine::Mesh& mesh = *On<engine::MeshRenderer>("Pudding").SharedMesh();
    const float radius = mesh.Radius();
    // Presses at the point one unit above the pudding's position. The mesh must bulge while held
    // and settle back to its old radius within four seconds.
    app.Press(PixelOf(FindObject("Pudding")->Position() + engine::UP));
    app.Run(0.3f);
    EXPECT_GT(mesh.Radius(), radius + 0.03f);
    app.Release();
    app.Run(4);
    EXPECT_NEAR(mesh.Radius(), radius, 0.005f);
    // The pudding turns 50 degrees a second. A full circle takes 7.2 seconds, so the plain product
    // only works while the test stays shorter than that.
    EXPECT_NEAR(FindObject("Pudding")->EulerAngles().y, 50 * engine::Time::Now(), 2);
}

void UseFluid(TestApp& app) {
    const Vec2 middle = PixelOf({});
    const auto water = engine::graphics::ReadScreen().At(middle.x, middle.y);
    app.Press(middle);
    app.Step(4);
    // Compares the same pixel before and during the press; its red part must rise by more than 40
    // of 255.
    EXPECT_GT(engine::graphics::ReadScreen().At(middle.x, middle.y).r, water.r + 40);
}

void UseLineDrawer(TestApp& app) {
    app.Drag(PixelOf({-2.2f, 0, 0}), PixelOf({2.2f, 0, 0}));
    // The drawn line has to hold the object above zero for a second and a half, so running into
    // the time limit is the success here. Without the line it must fall within two seconds.
    EXPECT_FALSE(app.RunUntil([] { return FindObject("Green")->Position().y < 0; }, 1.5f));
    Tap(app, "Clear");
    EXPECT_TRUE(app.RunUntil([] { return FindObject("Green")->Position().y < 0; }, 2));
}

void UseMetaballs(TestApp& app) {
    // Counts pixels with an alpha strictly between 0 and 255, which are the soft edges of the
    // drops. The sharp picture must have less than a quarter of them.
    const auto partlyCoveredPixels = [] {
        const auto picture = engine::LoadAsset<engine::RenderTexture>("gallery/geometry/drops_picture");
        const engine::Bitmap pixels = engine::graphics::Read(*picture);
        return std::ranges::count_if(pixels.Pixels(), [](auto pixel) { return pixel.a > 0 && pixel.a < 255; });
    };
    const auto blurred = partlyCoveredPixels();
    Tap(app, "ShowSharp");
    EXPECT_LT(partlyCoveredPixels(), blurred / 4);

    // Ten seconds of physics need no pictures. This has to come after the pixel counts, which
    // depend on drawn frames.
    engine::App().SetDrawsFrames(false);
    app.Run(10);
    for (const auto& drop : engine::FindComponents<engine::Rigidbody2D>()) {
        EXPECT_LT(glm::length(drop->Object().Position()), 2.4f) << "It has left the drum.";
    }
}

// The scene is the file name below gallery/ without its extension. Rows whose function reads
// pixels must set draws.
constexpr Demonstration DEMONSTRATIONS[] = {
    {"audio", UseAudio},
    {"bezier", SeeBezier},
    {"controls", UseControls},
    {"counting-text", UseCountingText},
    {.scene = "graffiti", .use = UseGraffiti, .draws = true},
    {"input-recorder", UseInputRecorder},
    {"keyboard-runner", UseKeyboardRunner},
    {"material-switcher", UseMaterialSwitcher},
    {"object-pool", UsePool},
    {"palette", UsePalette},
    {"particle-pool", UsePool},
    {"shaker", UseShaker},
    {"sprite-burst", UseSpriteBurst},

    {.scene = "fluid", .use = UseFluid, .draws = true},
    {"jelly", UseJelly},
    {"level-builder", UseLevelBuilder},
    {"level-builder-tester", UseLevelBuilderTester},
    {"line-drawer", UseLineDrawer},
    {"marching-cubes", UseMarchingCubes},
    {"marching-squares", UseMarchingSquares},
    {.scene = "metaballs", .use = UseMetaballs, .draws = true},

    // These are played through in tests of their own.
    {"fortune-wheel", Watch},
    {"leaderboard", Watch},
    {"shop", Watch},
    {"template-runner", Watch},

    {"joysticks", UseJoysticks},
    {"monuments", Watch},
    {"rings", Watch},
    {"timeline", Watch},
    {"tweeners", Watch},
    {"ui", UseUi},
    {"widgets", UseWidgets},
};

// GoogleTest finds this through the type's namespace and shows the scene's name in failure
// messages.
void PrintTo(const Demonstration& demonstration, std::ostream* out) {
    *out << demonstration.scene;
}

class Gallery : public testing::TestWithParam<Demonstration> {};

TEST_P(Gallery, Works) {
    TestApp app(RegisterShipped, {.screenSize = GetParam().draws ? SMALL_SCREEN : SCREEN, .draws = GetParam().draws});
    app.LoadScene("gallery/" + std::string(GetParam().scene));
    app.Step(2);
    // A failed assertion inside the function returns only from there, so the label check below
    // still runs.
    GetParam().use(app);
    EXPECT_THAT(support::ClippedLabels(), IsEmpty());
}

// GoogleTest allows no hyphens in test names, so "counting-text" runs as counting_text.
INSTANTIATE_TEST_SUITE_P(Scenes, Gallery, testing::ValuesIn(DEMONSTRATIONS),
                         [](const auto& row) { return engine::ReplaceAll(row.param.scene, "-", "_"); });

TEST(GalleryTable, HasARowForEveryScene) {
    const TestApp app(RegisterShipped);
    std::vector<std::string> scenes = engine::ListContentFiles("gallery/");
    // Sub-folders hold the scenes' own templates and assets.
    std::erase_if(scenes, [](const std::string& file) { return std::ranges::count(file, '/') > 1; });
    std::vector<std::string> rows;
    for (const Demonstration& row : DEMONSTRATIONS) rows.push_back("gallery/" + std::string(row.scene) + ".yaml");
    // Order does not matter, but a missing, surplus or repeated row fails.
    EXPECT_THAT(rows, testing::UnorderedElementsAreArray(scenes));
}

}  // namespace
