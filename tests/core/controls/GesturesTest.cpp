/*
 * Tests how touches turn into gestures and how joysticks follow a finger. The gesture tests drive
 * the fixture's device and compare the ordered list of events, where a tap or swipe comes before
 * the release that completes it. Each press, move or release takes a frame, and this matters
 * wherever time counts. The joystick tests load a gallery scene instead and measure in pixels
 * where its parts are.
 */
#include <gmock/gmock.h>

#include "ControlsFixture.h"
#include "core/controls/joysticks/MovableVirtualJoystick.h"
#include "core/controls/joysticks/StretchableJoystick.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Tarnwell::Controls {
namespace {

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using GesturesTest = ControlsFixture;

TEST_F(GesturesTest, OneFingerIsFollowedFromPressToRelease) {
    Listen(SimpleGameControls::OnHeld, "held");
    app.Press({500, 500});
    app.MoveTo({530, 490});
    // A second finger shows up in the debug text but raises no events. While it comes and goes,
    // the first is still, which gives the two held events.
    app.Press({800, 800}, 1);
    EXPECT_THAT(controls.GetDebugString(),
                StartsWith("[0] IPos=500.0,500.0 | Pos=530.0,490.0 | ITS=0.0 | TS=0.1 \n[1] "));
    app.Release(1);
    app.Release();
    EXPECT_THAT(Heard(),
                ElementsAre("press 500,500", "move 30,-10", "held 530,490", "held 530,490", "release 530,490"));
}

TEST_F(GesturesTest, TapsPairUpIntoDoubleTaps) {
    // The second tap is 20 px from the first and pairs with it. That uses up the pair, so the
    // third is a plain tap although it hits the same spot.
    for (const float x : {500, 520, 520}) app.Tap({x, 500});
    EXPECT_THAT(Heard(),
                ElementsAre("press 500,500", "tap 500,500", "release 500,500", "press 520,500", "double tap 520,500",
                            "release 520,500", "press 520,500", "tap 520,500", "release 520,500"));
    // 30 px from the last tap, where 20 px was still near enough.
    app.Tap({550, 500});
    EXPECT_THAT(Heard(), Contains("tap 550,500")) << "too far for a double tap";
    app.Run(0.5f);
    app.Tap({550, 500});
    EXPECT_THAT(Heard(), Contains("tap 550,500")) << "too late for a double tap";
}

TEST_F(GesturesTest, ThresholdsDecideBetweenTapSwipeAndNeither) {
    struct Case {
        float dpi, pixels, seconds;
        const char* gesture;
    };
    // Distances scale with the screen: 254 dpi is 100 px to the centimetre. There 9 px still
    // counts as a tap and 10 px does not, and a swipe needs more than 70 px. Without a known dpi,
    // the limit lies between 110 and 130 px.
    for (const Case& c : {Case{254, 9, 0.15f, "tap 509,500"}, Case{254, 10, 0.1f, ""}, Case{254, 0, 0.25f, ""},
                          Case{254, 80, 0.2f, "swipe 80,0"}, Case{254, 70, 0.2f, ""}, Case{254, 300, 0.3f, ""},
                          Case{0, 130, 0.1f, "swipe 130,0"}, Case{0, 110, 0.1f, ""}}) {
        app.Device().window->dpi = c.dpi;
        // Keeps a tap from pairing with one of the case before.
        app.Run(1);
        app.Press({500, 500});
        app.MoveTo({500 + c.pixels, 500});
        // The press and the move have already taken a frame each, at 60 frames a second.
        app.Run(c.seconds - 2 / 60.0f);
        Heard();
        app.Release();
        const std::vector<std::string> heard = Heard();
        // A recognised gesture comes ahead of the release. A lone release means that there was
        // none.
        EXPECT_EQ(heard.size() > 1 ? heard[0] : "", c.gesture) << c.pixels << " px in " << c.seconds << " s";
    }
}

TEST_F(GesturesTest, ASwipeOnTheMoveComesOnce) {
    // With true, a swipe is reported as soon as it is long enough instead of at the release. It
    // comes in the second move, at 700 - 500 = 200, and neither the third move nor the release
    // repeats it.
    controls.SetSwipeThresholds(0.6f, 0.25f, true);
    app.Press({500, 500});
    for (const float y : {550, 700, 900}) app.MoveTo({500, y});
    app.Release();
    EXPECT_THAT(Heard(), ElementsAre("press 500,500", "move 0,50", "swipe 0,200", "move 0,150", "move 0,200",
                                     "release 500,900"));
}

TEST_F(GesturesTest, WhatStartsOnTheUIIsLeftToIt) {
    app.Tap(ON_BUTTON);
    // The drag ends off the UI, but where it began decides, so the controls stay silent. The
    // button does not click either, since the finger left it.
    app.Drag(ON_BUTTON, {900, 900});
    EXPECT_THAT(Heard(), ElementsAre("click"));
}

TEST_F(GesturesTest, LocksSilenceTheControlsAndTheMainUIUntilTheLastOneGoes) {
    hub.SetMainUIObject(*ui);
    app.Press({500, 500});
    // Taking the same lock twice counts once: a single release frees it, and ShopLock alone keeps
    // the controls locked.
    for (const char* name : {"Lock", "Lock", "ShopLock"}) hub.AddLock(name);
    app.MoveTo({600, 500});
    hub.ReleaseLock("Lock");
    // Releasing an unknown name must not open the other locks.
    hub.ReleaseLock("never taken");
    // The main UI is locked as well, so the button gives no click.
    app.Press(ON_BUTTON, 1);
    app.Release(1);
    EXPECT_THAT(Heard(), ElementsAre("press 500,500", "reset"));

    hub.ReleaseLock("ShopLock");
    // The finger is still down, but the reset ended its gesture. It has to be lifted and pressed
    // again to count.
    app.MoveTo({700, 500});
    app.Release();
    EXPECT_THAT(Heard(), IsEmpty()) << "the finger was forgotten";
    app.Tap(ON_BUTTON);
    app.Press({500, 500});
    EXPECT_THAT(Heard(), ElementsAre("click", "press 500,500"));
}

TEST_F(GesturesTest, AHandlerMayLockInTheMiddleOfAGesture) {
    // The lock comes while the release is being handled. The reset then takes the place of the
    // release event.
    SimpleGameControls::OnSwipe.Subscribe(ui, [this](Vec2) { hub.AddLock("Lock"); });
    app.Press({500, 500});
    app.MoveTo({900, 500});
    app.Release();
    EXPECT_THAT(Heard(), ElementsAre("press 500,500", "move 400,0", "swipe 400,0", "reset"));
}

TEST_F(GesturesTest, ControllablesJoinOnceAndLeaveWhenReplacedOrDestroyed) {
    controls.StartControls();
    EXPECT_TRUE(app.Logged("Adding an already added controller !"));
    {
        SimpleGameControls other;
        // Throws out the fixture's controls. When other is destroyed at the end of the block, they
        // are not put back, so the tap below goes unheard.
        hub.SetExclusiveControllable(other);
        EXPECT_THAT(Heard(), ElementsAre("reset", "reset"));
    }
    app.Tap({500, 500});
    EXPECT_THAT(Heard(), IsEmpty());
    controls.StopControls();
    EXPECT_TRUE(app.Logged("Removing an unknown controller !"));
}

TEST_F(GesturesTest, TheGyroscopeReportsOnlyWhileEnabled) {
    app.Device().window->attitude = engine::AngleAxis(30, engine::UP);
    app.Step();
    hub.Initialize();
    controls.StartControls();
    std::vector<engine::Quat> attitudes;
    SimpleGameControls::OnGyro.Subscribe(ui, [&](engine::Quat attitude) { attitudes.push_back(attitude); });

    // Of the three steps, just the one between enabling and disabling may report an attitude.
    app.Step();
    hub.EnableGyroscope();
    app.Step();
    hub.DisableGyroscope();
    app.Step();
    EXPECT_THAT(attitudes, ElementsAre(*app.Device().window->attitude));
}

TEST_F(GesturesTest, TheMouseSourceReportsAHeldButtonAsMoving) {
    // Stops the hub's own updates, so that events come from the mouse source alone.
    ui->GetComponent<HubPump>()->SetEnabled(false);
    PCGameController mouse;
    app.Press({500, 500});
    mouse.ManualUpdate();
    app.MoveTo({540, 500});
    mouse.ManualUpdate();
    // The mouse has not moved, yet a held button is reported as a move of 0,0.
    app.Step();
    mouse.ManualUpdate();
    app.Release();
    mouse.ManualUpdate();
    EXPECT_THAT(Heard(), ElementsAre("press 500,500", "move 40,0", "move 0,0", "release 540,500"));
}

/// At half size, so that a pixel is two canvas units.
class JoysticksTest : public testing::Test {
protected:
    JoysticksTest() {
        app.LoadScene("gallery/joysticks");
        app.Step();
    }

    static Vec2 PixelOf(std::string_view path) { return engine::FindObject(path)->Position(); }

    support::TestApp app{RegisterCore, {.screenSize = {540, 960}}};
};

TEST_F(JoysticksTest, TheMovableOneComesToTheFingerAndIsDraggedAlong) {
    MovableVirtualJoystick& joystick = *engine::FindComponent<MovableVirtualJoystick>();
    int releases = 0;
    Vec2 reported;
    joystick.OnJoystickReleased.Subscribe(&joystick, [&] { ++releases; });
    joystick.OnJoystickMove.Subscribe(&joystick, [&](Vec2 direction) { reported = direction; });
    const Vec2 home = PixelOf("Base");
    // In screen pixels. Half of it to the right gives a direction of 0.5.
    constexpr float RADIUS = 85;

    app.Press({100, 600});
    app.MoveTo({100 + RADIUS / 2, 600});
    EXPECT_EQ(reported, Vec2(0.5f, 0));
    EXPECT_EQ(PixelOf("Base"), Vec2(100, 600));
    EXPECT_EQ(PixelOf("Knob"), Vec2(100 + RADIUS / 2, 600));

    // 300 px up is beyond the radius, so the base follows until the knob is 85 px away, at 900 -
    // 85 = 815. Up on the screen is forward in 3D.
    app.MoveTo({100, 900});
    EXPECT_EQ(joystick.NormalizedDirection3D(), engine::FORWARD);
    EXPECT_EQ(PixelOf("Base"), Vec2(100, 900 - RADIUS));

    app.Release();
    EXPECT_EQ(PixelOf("Knob"), home);
    app.Press({100, 600});
    // Disabling in the middle of a press ends the drag without a release event, so the count stays
    // at 1.
    joystick.SetEnabled(false);
    EXPECT_FALSE(joystick.IsDragging());
    EXPECT_EQ(releases, 1);
}

TEST_F(JoysticksTest, TheStretchableOneReachesForTheFingerAndShrinksAway) {
    StretchableJoystick& joystick = *engine::FindComponent<StretchableJoystick>();
    engine::Image& drop = *joystick.Object().GetComponentInChildren<engine::Image>();
    constexpr float WIDTH = 110;
    const auto middle = [](const engine::Rect& area) { return area.min + area.size * 0.5f; };
    EXPECT_LT(glm::distance(middle(drop.GetRect().WorldRect()), middle(joystick.GetRect().WorldRect())), 0.01f)
        << "before a press, it waits unstretched with its disc on its anchor";

    app.Press({100, 200});
    app.MoveTo({100 + WIDTH * 1.5f, 200});
    EXPECT_EQ(joystick.NormalizedDirection(), Vec2(1, 0));
    // The ratio is the unstretched 1 plus the distance in widths, 1.5. The near end stays centred
    // on the press.
    EXPECT_FLOAT_EQ(drop.GetMaterial()->GetFloat("_Ratio"), 2.5f);
    EXPECT_LT(glm::distance(drop.GetRect().WorldRect().min, Vec2(100, 200) - WIDTH / 2), 0.01f);

    app.Release();
    EXPECT_EQ(joystick.NormalizedDirection(), Vec2());
    // The direction is zero at once, but the image remains until it has shrunk away.
    EXPECT_TRUE(drop.Enabled());
    app.Run(0.6f);
    EXPECT_FALSE(drop.Enabled());

    // Unstretched, it rests over the last press, hidden: nor does a tap leave it behind.
    app.Tap({300, 300});
    EXPECT_FALSE(drop.Enabled());
    EXPECT_LT(glm::distance(drop.GetRect().WorldRect().min, Vec2(300, 300) - WIDTH / 2), 0.01f);
}

}  // namespace
}  // namespace Tarnwell::Controls
