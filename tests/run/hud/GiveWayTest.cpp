#include <functional>

#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Reach.h"
#include "engine/ui/RectTransform.h"
#include "run/hud/GiveWay.h"
#include "support/TestApp.h"

namespace sablewing::QXJ {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float REACH = 300;

// Pieces at the top and the bottom of the screen, and two at its middle that do not show: one switched off, one
// faded out. The pieces are measured once a frame and filed by rows of the screen; a box that spans rows, or that
// reaches past the screen, must find them all the same.
TEST(KeepClear, TellsHowFarTheNearestPieceThatShowsIs) {
    support::TestApp app(RegisterShipped);
    engine::SceneObject& canvas = app.Spawn(R"({Canvas: , children: [
        {name: Top, RectTransform: {anchor: top-left, pivot: [0, 1], position: [100, -100], size: [200, 100]},
         KeepClear: },
        {name: Bottom, RectTransform: {anchor: bottom-left, pivot: 0, position: [100, 100], size: [200, 100]},
         KeepClear: },
        {name: Off, active: false, RectTransform: {anchor: left, pivot: [0, 0.5], position: [100, 0],
         size: [200, 100]}, KeepClear: },
        {name: Faded, CanvasGroup: {alpha: 0}, RectTransform: {anchor: right, pivot: [1, 0.5],
         position: [-100, 0], size: [200, 100]}, KeepClear: }]})");
    app.Step();
    const auto boxOf = [&](std::string_view name) {
        return canvas.Find(name)->GetComponent<engine::RectTransform>()->WorldRect();
    };
    const auto beside = [](const Rect& box, float gap) { return Rect{box.min + Vec2(box.size.x + gap, 0), box.size}; };
    const Rect top = boxOf("Top");
    const Rect bottom = boxOf("Bottom");
    const Vec2 screen(engine::Screen::Width(), engine::Screen::Height());
    ASSERT_GT(top.min.y, screen.y / 2);
    ASSERT_LT(bottom.Max().y, screen.y / 2);

    const engine::Ref<KeepClear> topPiece = canvas.Find("Top")->GetComponent<KeepClear>();
    const Rect column{{top.Max().x + 50, 0}, {10, screen.y}};
    const Rect pastTheTop{{top.min.x, top.Max().y + 40}, {top.size.x, screen.y}};
    const struct {
        const char* what;
        Rect box;
        const KeepClear* except;
        float gap;
    } cases[] = {
        {"beside the top one", beside(top, 40), nullptr, 40},
        {"beside the top one, which is left aside", beside(top, 40), topPiece.Get(), REACH},
        {"over the bottom one", beside(bottom, -20), nullptr, 0},
        {"beyond reach", beside(bottom, REACH + 1), nullptr, REACH},
        {"beside the one switched off", beside(boxOf("Off"), 10), nullptr, REACH},
        {"over the faded one", boxOf("Faded"), nullptr, REACH},
        {"across the whole screen", column, nullptr, 50},
        {"reaching past the top of the screen", pastTheTop, nullptr, 40},
    };
    for (const auto& [what, box, except, gap] : cases) {
        EXPECT_NEAR(KeepClear::GapTo(box, REACH, except), gap, 1e-3f) << what;
    }

    // The next frame measures afresh.
    canvas.Find("Top")->SetActive(false);
    canvas.Find("Off")->SetActive(true);
    app.Step();
    EXPECT_EQ(KeepClear::GapTo(beside(top, 40), REACH), REACH);
    EXPECT_NEAR(KeepClear::GapTo(beside(boxOf("Off"), 10), REACH), 10, 1e-3f);
}

// A piece is measured exactly while the engine calls it shown, though it keeps what it found between frames: each thing
// that hides it must be seen as it comes and as it goes, by the piece and by a question asked afresh.
TEST(KeepClear, IsMeasuredExactlyWhileItIsShown) {
    support::TestApp app(RegisterShipped);
    engine::SceneObject& canvas = app.Spawn(R"({Canvas: , children: [
        {name: Inner, Canvas: , CanvasGroup: , children: [
         {name: Holder, RectTransform: {size: [400, 200]}, children: [
          {name: Piece, RectTransform: {size: [200, 100]}, KeepClear: }]}]},
        {name: Elsewhere, Canvas: }]})");
    engine::SceneObject& inner = *canvas.Find("Inner");
    engine::SceneObject& holder = *canvas.Find("Inner/Holder");
    engine::SceneObject& piece = *canvas.Find("Inner/Holder/Piece");
    engine::SceneObject& elsewhere = *canvas.Find("Elsewhere");
    elsewhere.GetComponent<engine::Canvas>()->SetEnabled(false);
    engine::CanvasGroup& group = *inner.GetComponent<engine::CanvasGroup>();
    app.Step();
    const Rect box = piece.GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Vec3 start = holder.Position();
    // Half of it past the left edge of the screen.
    const engine::Vec3 halfOff = start - engine::Vec3(box.min.x + box.size.x / 2, 0, 0);

    const struct {
        const char* what;
        std::function<void(bool)> set;
        bool hides;
    } cases[] = {
        {"its object switched off", [&](bool on) { piece.SetActive(!on); }, true},
        {"a canvas above it disabled", [&](bool on) { inner.GetComponent<engine::Canvas>()->SetEnabled(!on); }, true},
        {"a group above it faded out", [&](bool on) { group.SetAlpha(on ? 0 : 1); }, true},
        {"a group above it faded out and disabled",
         [&](bool on) {
             group.SetEnabled(!on);
             group.SetAlpha(on ? 0 : 1);
         },
         false},
        {"moved under a disabled canvas",
         [&](bool on) { piece.SetParent(on ? &elsewhere : &holder, engine::Keep::LocalPose); }, true},
        {"scaled to nothing across", [&](bool on) { holder.SetLocalScale(engine::Vec3(on ? 0 : 1, 1, 1)); }, true},
        {"scaled to nothing up", [&](bool on) { holder.SetLocalScale(engine::Vec3(1, on ? 0 : 1, 1)); }, true},
        {"moved off the screen", [&](bool on) { holder.SetPosition(on ? start - engine::Vec3(5000, 0, 0) : start); },
         true},
        {"moved half past the edge", [&](bool on) { holder.SetPosition(on ? halfOff : start); }, false},
    };
    for (const auto& [what, set, hides] : cases) {
        for (const bool on : {true, false}) {
            set(on);
            app.Step();
            const bool shown = !(on && hides);
            const Rect now = piece.GetComponent<engine::RectTransform>()->WorldRect();
            const Rect beside{now.min + Vec2(now.size.x + 40, 0), now.size};
            EXPECT_EQ(engine::IsShown(piece), shown) << what << (on ? "" : ", and back");
            EXPECT_NEAR(KeepClear::GapTo(beside, REACH), shown ? 40 : REACH, 1e-3f) << what << (on ? "" : ", and back");
        }
    }
}

// A label keeps its box between frames, and a piece what it found above it; each must be found afresh when what it
// came from changes.
TEST(GiveWay, FadesAfreshWhenTheLabelThePieceTheCameraOrTheScreenChange) {
    support::TestApp app(RegisterShipped);
    engine::SceneObject& camera = app.Spawn("{Camera: ~}");
    engine::SceneObject& sign = app.Spawn(R"({position: [0, 0, 10], scale: 0.01, Canvas: {mode: World},
        RectTransform: {size: [300, 100]}, Label: {text: X2, fontSize: 80, wrap: false}, CanvasGroup: ,
        GiveWay: {m_Label: ., m_Group: .}})");
    engine::SceneObject& overlay = app.Spawn(R"({Canvas: , children: [
        {name: Height, RectTransform: {size: [300, 100]}, Label: {text: "12", fontSize: 60, wrap: false},
         CanvasGroup: , GiveWay: {m_Label: ., m_Group: .}},
        {name: Holder, children: [
         {name: Piece, RectTransform: {anchor: top-left, pivot: [0, 1], position: [0, 0], size: [200, 100]},
          KeepClear: }]}]})");
    engine::SceneObject& height = *overlay.Find("Height");
    engine::SceneObject& piece = *overlay.Find("Holder/Piece");
    const auto alphaOf = [](engine::SceneObject& label) { return label.GetComponent<engine::CanvasGroup>()->Alpha(); };
    app.Step();
    ASSERT_EQ(alphaOf(sign), 1);
    ASSERT_EQ(alphaOf(height), 1);

    // The world label: moved, given a text too wide for the screen, seen from elsewhere, and on a narrower screen.
    sign.SetPosition({100, 0, 10});
    app.Step();
    EXPECT_EQ(alphaOf(sign), 0) << "moved off the screen";
    sign.SetPosition({0, 0, 10});
    app.Step();
    EXPECT_EQ(alphaOf(sign), 1) << "moved back";
    sign.GetComponent<engine::Label>()->SetText("X2 X2 X2 X2 X2 X2 X2 X2 X2 X2 X2 X2 X2 X2 X2 X2");
    app.Step();
    EXPECT_EQ(alphaOf(sign), 0) << "a text wider than the screen";
    sign.GetComponent<engine::Label>()->SetText("X2");
    app.Step();
    EXPECT_EQ(alphaOf(sign), 1) << "a short text again";
    camera.SetPosition({-100, 0, 0});
    app.Step();
    EXPECT_EQ(alphaOf(sign), 0) << "the camera moved away";
    camera.SetPosition({0, 0, 0});
    app.Step();
    EXPECT_EQ(alphaOf(sign), 1) << "the camera came back";
    const engine::Vec2i screen = engine::Screen::Size();
    app.Device().window->size = {12, screen.y};
    app.Step();
    EXPECT_EQ(alphaOf(sign), 0) << "a screen narrower than the label";
    app.Device().window->size = screen;
    app.Step();
    EXPECT_EQ(alphaOf(sign), 1) << "the screen as it was";

    // The label on the overlay comes up to the piece at the top left, which then moves, grows, and is hidden by a
    // group put above it.
    const engine::Rect box = piece.GetComponent<engine::RectTransform>()->WorldRect();
    height.SetPosition({box.Max().x + 200, box.min.y - 60, 0});
    app.Step();
    ASSERT_EQ(alphaOf(height), 1);
    piece.SetPosition({box.min.x + 150, box.Max().y, 0});
    app.Step();
    EXPECT_LT(alphaOf(height), 1) << "the piece moved up to the label";
    piece.SetPosition({box.min.x, box.Max().y, 0});
    app.Step();
    EXPECT_EQ(alphaOf(height), 1) << "the piece moved back";
    piece.GetComponent<engine::RectTransform>()->SetSize({600, 300});
    app.Step();
    EXPECT_EQ(alphaOf(height), 0) << "the piece grew over the label";
    overlay.Find("Holder")->AddComponent<engine::CanvasGroup>().SetAlpha(0);
    app.Step();
    EXPECT_EQ(alphaOf(height), 1) << "the piece hidden by a group above it";
}

TEST(Label, ChangesItsLayoutStampWhenItsLayoutIs) {
    support::TestApp app(RegisterShipped);
    auto& label = *app.Spawn("{Canvas: , children: [{Label: {text: a}}]}").Child(0).GetComponent<engine::Label>();
    label.TextRect();
    const std::uint32_t laid = label.LayoutStamp();
    label.TextRect();
    EXPECT_EQ(label.LayoutStamp(), laid) << "laid out once";
    label.SetText("ab");
    EXPECT_NE(label.LayoutStamp(), laid) << "its text changed";
    const std::uint32_t dropped = label.LayoutStamp();
    label.TextRect();
    EXPECT_NE(label.LayoutStamp(), dropped) << "laid out afresh";
}

}  // namespace
}  // namespace sablewing::QXJ
