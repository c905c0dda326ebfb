#include <gmock/gmock.h>

#include "common/RegisterShipped.h"
#include "engine/ui/Canvas.h"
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

}  // namespace
}  // namespace sablewing::QXJ
