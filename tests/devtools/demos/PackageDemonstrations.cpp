/*
 * Holds the demonstrations for the scenes of the reusable packages, among them input, audio,
 * pooling, text and materials. Each function gives its scene the input it is made for and checks
 * the visible or measurable result, waiting in simulated time where an effect needs it. Several
 * also undo the effect and expect the starting state back. The table at the end binds scene names
 * to functions.
 */
#include "core/pooling/ObjectPool.h"
#include "devtools/demos/Demonstration.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "presentation/audio/AudioManager.h"

namespace gallery_test {
namespace {

using testing::HasSubstr;
using testing::Not;

void UseJoysticks(TestApp& app) {
    app.Press({400, 1300});
    app.MoveTo({500, 1300});
    app.MoveTo({600, 1300});
    const auto base = FindObject("Movable/Base");
    // The finger ends 200 pixels right of where it came down; the knob has to follow to that side
    // of its base.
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

void UseControls(TestApp& app) {
    constexpr Vec2 PAD{540, 1300};
    app.Tap(PAD);
    // Nothing is listening until the controls are started, so the first tap leaves no line for
    // finger 0.
    EXPECT_THAT(ShownTexts(), Not(Contains(HasSubstr("[0]"))));
    Tap(app, "Started/Toggle");
    app.Press(PAD);
    EXPECT_THAT(ShownTexts(), Contains(HasSubstr("[0] IPos=")));
    app.Release();

    // Two independent locks share one state. A on, B on, A off still leaves B holding it, so
    // LOCKED shows after each of the three taps; only releasing B as well clears it.
    for (const auto* lock : {"LockA/Toggle", "LockB/Toggle", "LockA/Toggle"}) {
        Tap(app, lock);
        EXPECT_THAT(ShownTexts(), Contains("LOCKED"));
    }
    Tap(app, "LockB/Toggle");
    EXPECT_THAT(ShownTexts(), Not(Contains("LOCKED")));

    // A tap on a slider sets the value at the point it hits, which gives the 1.50 cm and 0.50 s
    // expected below.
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
    // Green where the finger came down, red where it left.
    const auto tint = [](const engine::SceneObject* marker) {
        // Drops the alpha, so a marker that is already fading still compares equal in colour.
        return Vec3(marker->GetComponent<engine::SpriteRenderer>()->GetColor().ToVec4());
    };
    std::vector<const engine::SceneObject*> trail;
    for (const auto* object : engine::RootObjects()) {
        if (object->Name().starts_with("Marker")) trail.push_back(object);
    }
    // Relies on root objects being listed in the order they were created: the first marker is the
    // touch, the last the release.
    EXPECT_EQ(tint(trail.front()), Vec3(0, 1, 0));
    EXPECT_EQ(tint(trail.back()), Vec3(1, 0, 0));
    const Vec3 first = engine::Camera::Main()->WorldToScreenPoint(FindObject("Marker")->Position());
    EXPECT_TRUE(support::NearPoint({Vec2(first), 0}, {200, 1000, 0}, 1));
    Tap(app, "Stop");
    // Markers vanish about a second after they appear. The screen must be empty here, or old ones
    // would be counted as part of the playback.
    app.Run(1.1f);
    EXPECT_EQ(CountNamed("Marker"), 0);

    Tap(app, "Play");
    EXPECT_TRUE(app.RunUntil([&] { return CountNamed("Marker") >= markers; }, 2));
    app.Run(1);

    const auto draggable = FindObject("Draggable");
    const Vec3 home = draggable->Position();
    // The position serves directly as a screen point, as this object lives in the interface. It
    // follows the finger and springs back on release.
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
    // Emptying the field after Go means that a 730 seen later can come only from the counting
    // text. It must be absent at first and present after 0.6 seconds, just past the chosen half
    // second.
    On<engine::TextField>("Target/Field").SetText("");
    EXPECT_THAT(ShownTexts(), Not(Contains("730")));
    app.Run(0.6f);
    EXPECT_THAT(ShownTexts(), Contains("730"));

    // The field is now empty, so this tap has no number to count to and must report exactly one
    // error.
    Tap(app, "Go");
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

void UseMaterialSwitcher(TestApp& app) {
    const auto& body = On<engine::MeshRenderer>("Body");
    // The material itself is compared, not its colour, so returning to a look-alike would fail.
    const auto own = body.SharedMaterial();
    for (const auto* held : {"Flash", "Hit"}) {
        app.Press(*support::ReachablePoint(*FindObject(held)));
        app.Step(2);
        EXPECT_NE(body.SharedMaterial(), own) << held;
        app.Release();
        app.Run(0.5f);
        EXPECT_EQ(body.SharedMaterial(), own) << held;
    }
    // Unlike the two held effects, this one lasts: two seconds later it is still on, and Reset is
    // needed to end it.
    Tap(app, "Dead");
    app.Run(2);
    EXPECT_NE(body.SharedMaterial(), own);
    Tap(app, "Reset");
    EXPECT_EQ(body.SharedMaterial(), own);
}

void UseShaker(TestApp& app) {
    // Measuring on screen lets one test serve both buttons, because moving the figure and moving
    // the camera both shift its projected point.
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
    // The counter is still at 0 right after both taps and reaches 350 while the bursts play out.
    EXPECT_THAT(ShownTexts(), Contains("0"));
    app.Run(2.5f);
    EXPECT_THAT(ShownTexts(), Contains("350"));
}

void UseAudio(TestApp& app) {
    using Tarnwell::Audio::AudioManager;
    app.PressKey(Key::Alpha4);
    Tap(app, "Solo_Loop/Play");
    Tap(app, "Positional/Play");
    // Three seconds pass before the check, so a sound that plays once and ends would not be
    // mistaken for a loop.
    app.Run(3);
    for (const auto* loop : {"AmbienceMusic", "Solo_Loop", "Multi_Loop"})
        EXPECT_TRUE(AudioManager::IsPlaying(loop)) << loop;

    Tap(app, "Positional/Stop");
    app.Run(0.5f);
    EXPECT_FALSE(AudioManager::IsPlaying("Multi_Loop"));
    app.PressKey(Key::A);
    app.Run(0.5f);
    EXPECT_FALSE(AudioManager::IsPlaying("Solo_Loop"));
    // The key ends one loop and must leave the ambience music running.
    EXPECT_TRUE(AudioManager::IsPlaying("AmbienceMusic"));

    // The same key pauses and resumes, so the expected state alternates.
    for (const bool paused : {true, false}) {
        app.PressKey(Key::P);
        EXPECT_EQ(AudioManager::IsAudioPause(), paused);
    }
    Tap(app, "EnableAllSounds");
    EXPECT_FALSE(AudioManager::IsAudioEnable());
}

// Serves two scenes, so both need an object called Pool. The key and the button take one item
// each, and both items are back in the pool 2.5 seconds later.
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
    // Neighbours in creation order must lie evenly along the curve. The bound leaves out the final
    // gap: with 22 beads, i stops at 20 and the gap between the last two is not measured.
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
    const auto redInTheMiddle = [&app] {
        // A frame is drawn before reading, otherwise the pixel would show the screen as it was
        // before the latest input.
        app.Step();
        return engine::graphics::ReadScreen().At(135, 300).r;
    };
    const auto bare = redInTheMiddle();
    Tap(app, "Green");
    // The stroke runs from x 115 to 155 at height 300 and so crosses the sampled pixel at 135. The
    // red there must come within 8 of 0x12, that is between 10 and 26.
    app.Drag({115, 300}, {155, 300});
    EXPECT_NEAR(redInTheMiddle(), 0x12, 8);
    Tap(app, "Clear");
    EXPECT_EQ(redInTheMiddle(), bare);
}

void UseKeyboardRunner(TestApp& app) {
    const auto runner = FindObject("Runner");
    const auto head = FindObject("Neck/Head");
    app.Device().window->Push(engine::KeyEvent{Key::RightArrow, true});
    app.Run(0.5f);
    // Forward speed is 4 units a second, so half a second gives z 2, and the 3.5 seconds in total
    // below give 14. The head trails behind the sideways move and has not caught up yet.
    EXPECT_TRUE(support::NearPoint(runner->Position(), {1.5f, 0, 2}, 0.2f));
    EXPECT_LT(head->Position().x, 1.3f);

    // The right arrow has not been released. With both keys down the runner stays at 1.5, and the
    // head has had time to line up above it.
    app.Device().window->Push(engine::KeyEvent{Key::LeftArrow, true});
    app.Run(3);
    EXPECT_TRUE(support::NearPoint(head->Position(), {1.5f, 3.2f, 14}, 0.2f));
    EXPECT_TRUE(support::NearPoint(engine::Camera::Main()->Object().Position() - runner->Position(), {0, 5, -7.5f}));
}

}  // namespace

std::vector<Demonstration> PackageDemonstrations() {
    return {
        {"audio", UseAudio},
        {"bezier", SeeBezier},
        {"controls", UseControls},
        {"counting-text", UseCountingText},
        {.scene = "graffiti", .use = UseGraffiti, .draws = true},
        {"input-recorder", UseInputRecorder},
        {"joysticks", UseJoysticks},
        {"keyboard-runner", UseKeyboardRunner},
        {"material-switcher", UseMaterialSwitcher},
        {"object-pool", UsePool},
        {"palette", UsePalette},
        {"particle-pool", UsePool},
        {"shaker", UseShaker},
        {"sprite-burst", UseSpriteBurst},
        {"ui", UseUi},
        {"widgets", UseWidgets},
    };
}

}  // namespace gallery_test
