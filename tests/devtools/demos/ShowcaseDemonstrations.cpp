/*
 * Drives gallery scenes as a player would, with taps, drags or plain waiting, and checks what then
 * shows on screen or stands in the saved record. ShowcaseDemonstrations pairs each function with a
 * name for its caller to run. None of the functions loads a scene, so the matching one must
 * already be open, in its starting state and with no coins in the record. BaseData, the shared
 * record, carries the outcome of the shop and the wheel.
 */
#include "devtools/demos/Demonstration.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "meta/fortune_wheel/FortuneWheel.h"
#include "meta/templates/BaseData.h"
#include "run/snippets/SnippetGame.h"

namespace gallery_test {
namespace {

using Tarnwell::Templates::Core::BaseData;

void TapAndSettle(TestApp& app, std::string_view button, float seconds = 0.4f) {
    Tap(app, button);
    app.Run(seconds);
}

void UseShop(TestApp& app) {
    TapAndSettle(app, "Play");
    TapAndSettle(app, "Earn", 2);
    EXPECT_THAT(ShownTexts(), Contains("250"));
    TapAndSettle(app, "Back");
    TapAndSettle(app, "OpenShop");
    // Longer than the usual 0.4 seconds, because the new skin is counted only after its draw has
    // played out.
    TapAndSettle(app, "Buy", 3.2f);
    // The 250 coins just earned pay for one skin, so the list grows from the one given at the
    // start to two and the balance returns to zero.
    EXPECT_EQ(BaseData::Instance().UnlockedSkins.size(), 2u);
    EXPECT_EQ(BaseData::Instance().Coins, 0);
}

void UseFortuneWheel(TestApp& app) {
    const auto& wheel = *engine::FindComponent<Tarnwell::FortuneWheel::FortuneWheel>();
    app.Run(2);  // The screen comes in.
    TapAndSettle(app, "Free");
    // Round the hub, six degrees a frame.
    const auto at = [&](int frame) {
        const float angle = 6.0f * static_cast<float>(frame) * engine::DEG_TO_RAD;
        return Vec2(wheel.Object().Position()) + 300.0f * Vec2(std::cos(angle), std::sin(angle));
    };
    app.Press(at(0));
    // The pointer starts 300 units to the right of the hub, and four moves of six degrees carry it
    // to 24 degrees before it lets go.
    for (int frame = 1; frame <= 4; ++frame) app.MoveTo(at(frame));
    app.Release();
    EXPECT_TRUE(app.RunUntil([] { return BaseData::Instance().Coins > 0; }, 30));
}

void UseLeaderboard(TestApp& app) {
    EXPECT_THAT(ShownTexts(), Contains("500"));
    // One climb adds 120 points, 500 to 620, and the number is read only after the movement has
    // had eight seconds to end.
    TapAndSettle(app, "Climb", 8);
    EXPECT_THAT(ShownTexts(), Contains("620"));
}

void UseTemplateRunner(TestApp& app) {
    using Brackenmill::GameTemplate::State;
    using Brackenmill::GameTemplate::Snippets::GameManager;
    app.Tap({540, 900});
    EXPECT_TRUE(app.RunUntil([] { return GameManager::Instance()->GetState() == State::WIN; }, 15));
    app.Run(1);
    EXPECT_THAT(ShownTexts(), Contains("LEVEL COMPLETE"));
}

void SeeMonuments(TestApp&) {
    int shown = 0;
    for (const auto& renderer : engine::FindComponents<engine::MeshRenderer>()) {
        const Vec3 pixel = engine::Camera::Main()->WorldToScreenPoint(renderer->Object().Position());
        EXPECT_TRUE(pixel.x > 0 && pixel.x < 1080 && pixel.y > 0 && pixel.y < 1920) << renderer->Object().Name();
        ++shown;
    }
    // Without the count, a scene with no renderers would pass, since the loop would have nothing
    // to check.
    EXPECT_EQ(shown, 24);
}

void SeeRings(TestApp& app) {
    const auto stack = FindObject("Row/Red");
    const float before = stack->EulerAngles().z;
    app.Run(0.75f);
    EXPECT_GT(std::abs(stack->EulerAngles().z - before), 5);
}

void SeeTexts(TestApp&) {
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"Skip level", "SKIP LEVEL", "skip level"}));
}

void SeeTimeline(TestApp& app) {
    const auto& bar = On<engine::Image>("Bar");
    app.Run(1.5f);
    EXPECT_NEAR(bar.FillAmount(), 0.8f, 0.01f);
    // This makes 4.1 seconds in all. A bar that merely went on filling from 0.8 could not be below
    // 0.2 by now.
    app.Run(2.6f);
    EXPECT_LT(bar.FillAmount(), 0.2f) << "it starts over";
}

void SeeTweeners(TestApp& app) {
    const auto hopper = FindObject("Hopper");
    const auto spinner = FindObject("Spinner");
    const auto& fill = On<engine::Image>("Fill/Subject");
    // The starting values are copied before time runs, because the objects themselves change under
    // the references.
    const float height = hopper->Position().y;
    const float turn = spinner->EulerAngles().y;
    const float filled = fill.FillAmount();
    app.Run(0.3f);
    EXPECT_GT(hopper->Position().y, height + 0.1f);
    EXPECT_NE(spinner->EulerAngles().y, turn);
    EXPECT_NE(fill.FillAmount(), filled);
}

}  // namespace

std::vector<Demonstration> ShowcaseDemonstrations() {
    return {
        {"fortune-wheel", UseFortuneWheel},
        {"leaderboard", UseLeaderboard},
        {"monuments", SeeMonuments},
        {"rings", SeeRings},
        {"shop", UseShop},
        {"template-runner", UseTemplateRunner},
        {"texts", SeeTexts},
        {"timeline", SeeTimeline},
        {"tweeners", SeeTweeners},
    };
}

}  // namespace gallery_test
