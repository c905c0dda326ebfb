/*
 * Spawns objects from short YAML-style texts, runs the app's clock for set times and compares
 * positions, scales and colours with values worked out by hand. Tweener and Panel build the object
 * under test inside app, which the fixture holds. A tweener lasts half a second unless its fields
 * say otherwise, so a look at 0.25 falls on the midpoint and one at 0.5 or later on the end. Where
 * a check follows a call with no Run or Step between, the call itself must have had the effect.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/tweening/DOTweenExtensions.h"
#include "presentation/tweening/DOTweener.h"
#include "presentation/tweening/TweenWidgets.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace Tarnwell {
namespace {

using namespace engine;
using namespace Brackenmill::Animation::DOTweenWidgets;
using namespace DOTweenHelpers::DOTweenExtensions;
using namespace DOTweenHelpers::DOTweenPresets;
using DOTweeners::DOTweener;
using support::NearColor;
using support::NearPoint;
using Side = DOTweenHelpers::DOTweenScreenDirection;

class TweeningTest : public testing::Test {
protected:
    // Both arguments are pasted into one object text: the fields "m_Duration: 2" give {position:
    // [2, 0, 0], DOTweener: {m_Duration: 2}}. A caller's own beside replaces the position instead
    // of adding to it.
    DOTweener& Tweener(const std::string& fields, const std::string& beside = "position: [2, 0, 0]") {
        return *app.Spawn(fmt::format("{{{}, DOTweener: {{{}}}}}", beside, fields)).GetComponent<DOTweener>();
    }
    RectTransform& Panel() {
        const auto& canvas = app.Spawn("{Canvas: ~, children: [{name: Panel, RectTransform: {size: [200, 100]}}]}");
        return *canvas.Child(0).GetComponent<RectTransform>();
    }

    support::TestApp app{RegisterPresentation};
};

TEST_F(TweeningTest, AReplayStartsOverUnlessToldToGoOn) {
    DOTweener& resetting = Tweener("");
    DOTweener& continuing = Tweener("m_ResetValueOnStart: false");
    app.Run(0.5f);
    EXPECT_FALSE(resetting.IsPlaying());
    resetting.Play();
    continuing.Play();
    // No frame has run since Play, so the reset happens inside the call. The default move adds (1,
    // 1, 1): this tweener ends at (3, 1, 1) again, while the other sets out from (3, 1, 1) and
    // ends at (4, 2, 2).
    EXPECT_EQ(resetting.Object().Position(), Vec3(2, 0, 0));
    app.Run(0.5f);
    EXPECT_EQ(resetting.Object().Position(), Vec3(3, 1, 1));
    EXPECT_EQ(continuing.Object().Position(), Vec3(4, 2, 2));

    resetting.PlayReverse();
    app.Step();
    EXPECT_TRUE(NearPoint(resetting.Object().Position(), {3, 1, 1}, 0.1f));
    app.Run(0.5f);
    EXPECT_EQ(resetting.Object().Position(), Vec3(2, 0, 0));
}

TEST_F(TweeningTest, StartValuesShowDuringADelayThatStopDoesNotCancel) {
    DOTweener& tweener = Tweener("m_SpecifyStartEndValues: true, m_Axis: [0, 5, 0], m_DelayOnStart: 1");
    app.Run(0.5f);
    tweener.Stop();
    // The start value, zero as no m_StartVector is given, has already replaced the authored (2, 0,
    // 0). At 0.5 + 1.2 = 1.7 seconds the one-second delay and the move are both over, in spite of
    // the Stop.
    EXPECT_EQ(tweener.Object().Position(), Vec3());
    app.Run(1.2f);
    EXPECT_EQ(tweener.Object().Position(), Vec3(0, 5, 0));
}

TEST_F(TweeningTest, StartsAndStopsAtItsAuthoredMoments) {
    DOTweener& shown = Tweener("m_AutoStart: OnShow, m_AutoStop: OnHide, m_ResetValueOnKill: true");
    EXPECT_FALSE(shown.IsPlaying());
    shown.Object().BroadcastMessage("OnShow");
    app.Run(0.25f);
    shown.Object().SetActive(false);
    // Switching the object off is not the authored stop, so the tweener still counts as playing.
    // The OnHide message ends it, and m_ResetValueOnKill takes it from midway back to (2, 0, 0).
    EXPECT_TRUE(shown.IsPlaying());
    shown.Object().SetActive(true);
    shown.Object().BroadcastMessage("OnHide");
    EXPECT_EQ(shown.Object().Position(), Vec3(2, 0, 0));

    DOTweener& enabled = Tweener("m_AutoStart: WhenEnabled, m_AutoStop: WhenDisabled");
    enabled.SetEnabled(false);
    EXPECT_FALSE(enabled.IsPlaying());
    enabled.SetEnabled(true);
    EXPECT_TRUE(enabled.IsPlaying());
}

TEST_F(TweeningTest, EachKindMovesItsOwnProperty) {
    const std::string red = R"(m_AnimationType: Color, m_TargetColor: "#FF000000", m_ColorProperty: _Color)";
    auto& turned = Tweener("m_AnimationType: Rotate, m_Axis: [0, 1, 0], m_Amplitude: 360");
    auto& scaled = Tweener("m_AnimationType: Scale, m_Amplitude: 2");
    auto& faded = Tweener(red, "CanvasGroup: ~");
    auto& tinted = Tweener(red, "MeshRenderer: {mesh: models/cube, material: materials/lit}");
    auto& filled = Tweener("m_AnimationType: Fill, m_Amplitude: 0.5", "Image: ~");
    // With no state captured yet, start values must not throw these two back to zero.
    auto& graded = Tweener("m_AnimationType: Gradient, m_SpecifyStartEndValues: true", "Image: ~");
    auto& walked = Tweener("m_AnimationType: Path, m_Path: [[0, 1, 0]], m_Amplitude: 2, m_SpecifyStartEndValues: true");
    EXPECT_EQ(graded.GetComponent<Image>()->GetColor(), WHITE);

    app.Run(0.25f);
    // Each tweener is halfway here. The turn of 360 degrees has reached 180 and faces backwards,
    // the scale has grown from 1 by half of 2, and the fill is at 0.75 on its way from 1 to 0.5.
    // White going to red with zero alpha gives (1, 0.5, 0.5, 0.5), of which a canvas group shows
    // just the alpha.
    EXPECT_TRUE(NearPoint(turned.Object().Forward(), -FORWARD));
    EXPECT_TRUE(NearPoint(scaled.Object().LocalScale(), Vec3(2)));
    EXPECT_NEAR(faded.GetComponent<CanvasGroup>()->Alpha(), 0.5, 1e-3);
    EXPECT_TRUE(NearColor(tinted.GetComponent<Renderer>()->SharedMaterial()->GetColor(), {1, 0.5f, 0.5f, 0.5f}));
    // The tint must land on a copy that belongs to the renderer: written to the loaded asset, it
    // would recolour everything that shares the material.
    EXPECT_EQ(LoadAsset<Material>("materials/lit")->GetColor(), WHITE);
    EXPECT_NEAR(filled.GetComponent<Image>()->FillAmount(), 0.75, 1e-3);
    EXPECT_TRUE(NearColor(graded.GetComponent<Image>()->GetColor(), {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(NearPoint(walked.Object().Position(), {2, 2, 0}));
}

TEST_F(TweeningTest, GivenStartValuesComeBackAtEveryPlay) {
    const std::string given = "m_SpecifyStartEndValues: true, m_StartVector: [0, 2, 0], m_Axis: [0, 40, 0], ";
    auto& turned = Tweener(given + "m_AnimationType: Rotate");
    auto& scaled = Tweener(given + "m_AnimationType: Scale");
    auto& filled = Tweener(given + "m_AnimationType: Fill, m_StartFloat: 0.25", "Image: ~");
    auto& tinted = Tweener(given + R"(m_AnimationType: Color, m_StartColor: "#000000")", "Image: ~");
    app.Run(0.6f);
    EXPECT_TRUE(NearPoint(turned.Object().EulerAngles(), {0, 40, 0}));
    EXPECT_EQ(scaled.Object().LocalScale(), Vec3(0, 40, 0));

    for (auto* tweener : {&turned, &scaled, &filled, &tinted}) tweener->Play();
    // Play itself has to write the start values, as no frame runs before these checks. The ends
    // reached above are m_Axis itself, 40 and not 2 + 40.
    EXPECT_TRUE(NearPoint(turned.Object().EulerAngles(), {0, 2, 0}));
    EXPECT_EQ(scaled.Object().LocalScale(), Vec3(0, 2, 0));
    EXPECT_EQ(filled.GetComponent<Image>()->FillAmount(), 0.25f);
    EXPECT_EQ(tinted.GetComponent<Image>()->GetColor(), BLACK);
}

TEST_F(TweeningTest, ARectangleWalksTheFigureOfEightEitherWayRound) {
    const std::string eight = "m_AnimationType: Path, m_PredefinedPath: Infinite8Loop, m_Amplitude: 100, m_Duration: 2";
    const auto forwards = Tweener(eight, "RectTransform: ~").GetComponent<RectTransform>();
    const auto backwards = Tweener(eight + ", m_ReversePath: true", "RectTransform: ~").GetComponent<RectTransform>();
    app.Run(0.5f);
    // A quarter of the two-second loop has passed, and the two directions are at mirrored points.
    // By 2.1 seconds the loop has closed, exactly where it began.
    EXPECT_TRUE(NearPoint({forwards->AnchoredPosition(), 0}, {-200, 0, 0}, 1));
    EXPECT_TRUE(NearPoint({backwards->AnchoredPosition(), 0}, {200, 0, 0}, 1));
    app.Run(1.6f);
    EXPECT_EQ(forwards->AnchoredPosition(), Vec2());
}

TEST_F(TweeningTest, AShadowBlendsFromItsPresentColourEvenInNoTime) {
    Shadow& shadow = *app.Spawn(R"({Image: ~, Shadow: {color: "#000000"}})").GetComponent<Shadow>();
    DOColor(shadow, WHITE, 1).Eased(Ease::Linear);
    app.Run(0.5f);
    EXPECT_TRUE(NearColor(shadow.GetColor(), {0.5f, 0.5f, 0.5f, 1}));
    app.Run(0.6f);
    // A blend of no length still has to reach its target, here by the next frame.
    DOColor(shadow, BLACK, 0);
    app.Step();
    EXPECT_EQ(shadow.GetColor(), BLACK);
}

TEST_F(TweeningTest, AKindWithoutItsComponentLogsAnError) {
    Tweener("m_AnimationType: Color", "name: Bare");
    Tweener("m_AnimationType: Fill", "name: Bare");
    EXPECT_EQ(app.TakeErrors().size(), 2u);
    EXPECT_TRUE(app.Logged("[DOTweener] Could not find an image component on object Bare"));
}

TEST_F(TweeningTest, WaitingPassesOverEndlessTweeners) {
    auto& object = app.Spawn("{DOTweener#a: {m_TweenName: spin, m_LoopCount: -1}, DOTweener#b: {m_TweenName: pop}}");
    const auto pop = DOTweeners::DOTweenerExtensions::GetDOTweener(object, "pop");
    // The list includes spin, which loops for ever, so waiting for every entry would never end.
    // The routine follows pop alone, which finishes between 0.4 and 0.6 seconds.
    const auto waiting =
        pop->StartRoutine(DOTweeners::DOTweenerExtensions::WaitForCompletion(object.GetComponents<DOTweener>()));
    app.Run(0.4f);
    EXPECT_TRUE(waiting.IsRunning());
    app.Run(0.2f);
    EXPECT_FALSE(waiting.IsRunning() || pop->IsPlaying());
}

TEST_F(TweeningTest, APanelSlidesJustOffItsCanvasAndBack) {
    RectTransform& panel = Panel();
    // The panel ends up touching the edge from outside: half the canvas width plus half its own is
    // 540 + 100 = 640, and upwards 960 + 50 = 1010.
    EXPECT_TRUE(NearPoint(GetOutOfScreenAnchoredPosition(panel, Side::Left), {-640, 0, 0}));
    EXPECT_TRUE(NearPoint(GetOutOfScreenAnchoredPosition(panel, Side::Up), {0, 1010, 0}));

    DOPreset_MoveOutOfScreen_InBack(panel, Side::Right);
    app.Run(0.4f);
    EXPECT_FALSE(panel.Object().ActiveSelf());
    // The slide ends by switching the panel off and putting it back at its resting place, where
    // the next showing finds it.
    EXPECT_EQ(panel.AnchoredPosition(), Vec2());

    DOPreset_MoveInScreen_OutBack_ForSequence(panel, Side::Down).Delayed(1);
    app.Run(0.9f);
    // Waiting must not move the panel. The jump below the canvas comes when the delay is over, at
    // 0.9 + 0.1 = 1 second.
    EXPECT_EQ(panel.AnchoredPosition(), Vec2());
    app.Run(0.1f);
    EXPECT_TRUE(panel.Object().ActiveSelf());
    EXPECT_NEAR(panel.AnchoredPosition().y, -1010, 1);
    app.Run(0.3f);
    EXPECT_EQ(panel.AnchoredPosition(), Vec2());
}

TEST_F(TweeningTest, APanelPopsInAndShrinksAway) {
    RectTransform& panel = Panel();
    DOPreset_ScaleDown_InBack(panel);
    app.Run(0.3f);
    EXPECT_FALSE(panel.Object().ActiveSelf());
    panel.Object().SetLocalScale(ONE);
    DOPreset_ScaleUp_Elastic(panel);
    app.Step();
    EXPECT_TRUE(panel.Object().ActiveSelf());
    // Full size was set by hand just before, so this small scale comes from the pop itself and is
    // no leftover of the shrinking.
    EXPECT_LT(panel.Object().LocalScale().x, 0.6f);
    app.Run(0.6f);
    EXPECT_EQ(panel.Object().LocalScale(), ONE);
}

TEST_F(TweeningTest, ASettingsPanelClosesAndComesBack) {
    auto& panel =
        app.Spawn("{Image: ~, DoTweenAppear: {m_StartScale: 0}, DoTweenDisappear: {m_FinalScale: 0}, DoTweenColor: ~}");
    EXPECT_EQ(panel.LocalScale(), Vec3());
    app.Run(1.1f);
    EXPECT_TRUE(NearColor(panel.GetComponent<Image>()->GetColor(), BLACK));
    panel.GetComponent<DoTweenDisappear>()->Play();
    panel.GetComponent<DoTweenColor>()->Play(BLACK, WHITE);
    app.Run(1.1f);
    EXPECT_EQ(panel.LocalScale(), Vec3());
    EXPECT_TRUE(NearColor(panel.GetComponent<Image>()->GetColor(), WHITE));
    panel.SetActive(false);
    panel.SetActive(true);
    app.Run(0.6f);
    // The panel stood at zero when it was switched on again and still grows to one, so its full
    // size is not read from the object at that moment.
    EXPECT_EQ(panel.LocalScale(), ONE);
}

TEST_F(TweeningTest, ALoopingPunchKeepsItsRestingScaleThroughHidingAndStops) {
    auto& object = app.Spawn(
        "{scale: 2, DoTweenPunchScale: {m_xPunchValue: 0.1, m_LaunchAtStart: true, m_Loop: true, "
        "m_DelayBetweenAnimation: 1}}");
    app.Run(0.1f);
    // The punch is a share of the resting scale: 2 + 0.1 * 2 = 2.2.
    EXPECT_NEAR(object.LocalScale().x, 2.2, 0.02);
    object.SetActive(false);
    object.SetActive(true);
    app.Run(0.8f);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    object.GetComponent<DoTweenPunchScale>()->PunchStop();
    // RunUntil returns false if the condition never held in the time given. Two seconds outlast
    // the one-second pause between punches, so a loop that was still alive would show.
    EXPECT_FALSE(app.RunUntil([&] { return tween::IsTweening(object); }, 2));
}

}  // namespace
}  // namespace Tarnwell
