/*
 * Triggers feedback widgets on a canvas or a bare object and checks what is seen or paid out at
 * chosen moments. OnCanvas keeps the canvas in a member because several tests hide it in the
 * middle of an effect: the widget must then settle within the SetActive call, as no further frame
 * runs before the check. The burst tests gather what the events report in shares and allArrived.
 * Texts are read across the whole app through support::ShownTexts, so a stray one anywhere would
 * fail the comparison.
 */
#include <numeric>

#include "core/pooling/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/widgets/CanvasBannerMessage.h"
#include "presentation/widgets/CountingText.h"
#include "presentation/widgets/FlashEffect.h"
#include "presentation/widgets/FloatingTextSpawner.h"
#include "presentation/widgets/MaterialSwitcher.h"
#include "presentation/widgets/Shaker.h"
#include "presentation/widgets/ShinyEffect.h"
#include "presentation/widgets/SpriteBurstSpawner.h"
#include "support/Near.h"
#include "support/Ui.h"

namespace Tarnwell::Widgets {
namespace {

using namespace engine;
using support::NearPoint;
using Texts = std::vector<std::string>;

class FeedbackTest : public testing::Test {
protected:
    /// The component, on a child of a canvas.
    template <class T>
    T& OnCanvas(const std::string& child) {
        // The child text is pasted in as further fields of the object It. A second call in one
        // test points canvas at the new one and leaves the earlier canvas in the app.
        canvas = app.Spawn("{Canvas: ~, children: [{name: Goal, position: [400, 800, 0]}, {name: It, " + child + "}]}");
        return *canvas->GetComponentInChildren<T>();
    }

    SpriteBurstSpawner& Burst() {
        auto& burst = OnCanvas<SpriteBurstSpawner>(
            "SpriteBurstSpawner: {m_PooledObject: templates/widgets/burst_coin, m_DestinationTransform: ../Goal, "
            "m_InitialCount: 8, m_BurstDelay: 0.3}");
        // Both handlers write to the fixture, so a test can run several bursts and read the totals
        // across them.
        burst.OnSpriteReachedDestination.Subscribe(&burst, [this](double share) { shares.insert(share); });
        burst.OnAllSpritesReachedDestination.Subscribe(&burst, [this] { ++allArrived; });
        return burst;
    }

    // A multiset keeps equal shares apart and leaves their order of arrival open. It is declared
    // before app and so destroyed after it, which keeps it valid for handlers as long as the app
    // exists.
    std::multiset<double> shares;
    int allArrived = 0;
    support::TestApp app{RegisterPresentation};
    Ref<SceneObject> canvas;
};

TEST_F(FeedbackTest, NumbersDropTrailingZeros) {
    auto& counter = OnCanvas<CountingText>("Label: ~, CountingText: {m_Prefix: '+'}");
    // Zeros are dropped only behind the decimal point: 3 with two decimals gives +3, while 100
    // with none stays +100. The value is rounded to its decimals, so 2.6 with none becomes +3.
    const struct {
        double value;
        int decimals;
        bool huge;
        std::string text;
    } cases[] = {{3, 2, false, "+3"},   {3.5, 2, false, "+3.5"}, {3.14159, 2, false, "+3.14"},
                 {2.6, 0, false, "+3"}, {100, 0, false, "+100"}, {1500, 1, true, "+1.5K"}};
    for (const auto& one : cases) {
        counter.m_DecimalCount = one.decimals;
        counter.m_HugeMoneyMode = one.huge;
        counter.SetValue(one.value);
        EXPECT_EQ(counter.GetComponent<Label>()->Text(), one.text);
    }
    OnCanvas<SliderText>("Label: ~, SliderText: ~").SetValue(0.26f);
    EXPECT_EQ(canvas->GetComponentInChildren<Label>()->Text(), "0.3");
}

TEST_F(FeedbackTest, ACountGoesOnFromWhatIsShownAndNeverSticksWhenHidden) {
    auto& counter = OnCanvas<CountingText>("Label: ~, CountingText: ~");
    counter.CountTo(5, 1);
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    // Right after the spawn there is no shown value to count on from, so CountTo logs an error and
    // Value throws instead of inventing a zero.
    EXPECT_THROW(counter.Value(), std::logic_error);

    app.Step();
    counter.CountFromTo(0, 100, 1);
    app.Run(0.5f);
    counter.CountTo(0, 1);
    // The new count starts from the roughly 50 on display, halfway from 0 to 100, and does not
    // jump to an end first.
    EXPECT_NEAR(counter.Value(), 50, 2);
    app.Run(1.1f);
    EXPECT_EQ(counter.Value(), 0);

    counter.CountTo(70, 1);
    canvas->SetActive(false);
    // Hiding finishes the count at once, and a count begun while hidden goes straight to its end.
    // Otherwise the label would stay stuck on a number in between.
    EXPECT_EQ(counter.GetComponent<Label>()->Text(), "70");
    counter.CountTo(90, 1);
    EXPECT_EQ(counter.GetComponent<Label>()->Text(), "90");
}

TEST_F(FeedbackTest, FloatingTextsTakeTurnsAndSurviveHiding) {
    auto& spawner = OnCanvas<FloatingTextSpawner>(
        "FloatingTextSpawner: {m_TextTemplate: templates/widgets/floating_text, m_PoolCount: 1}");
    spawner.Spawn("a", BLACK, WHITE);
    spawner.Spawn("b");
    spawner.Spawn("c");
    app.Run(0.5f);
    const auto label = spawner.Object().GetComponentInChildren<Label>();
    // With a single pooled copy and no stacking, b and c have to wait: a is still up at 0.5
    // seconds, and b has taken over by 1.2.
    EXPECT_EQ(support::ShownTexts(), Texts{"a"});
    EXPECT_NEAR(label->Object().Position().y - spawner.Object().Position().y, 50, 3);
    app.Run(0.7f);
    EXPECT_EQ(support::ShownTexts(), Texts{"b"});
    EXPECT_EQ(label->GetColor().WithAlpha(1), WHITE);
    // The same label showed a in black with a white outline. As b names no colours, those must not
    // cling to the reused copy. Alpha is left out above because the text may be fading.
    EXPECT_NE(label->OutlineColor(), WHITE);

    canvas->SetActive(false);
    spawner.Spawn("dropped");
    canvas->SetActive(true);
    // Hiding ends b and also forgets c, which was still waiting, and a text spawned while hidden
    // is not kept for later. The copy is free again, so d shows at once.
    EXPECT_EQ(support::ShownTexts(), Texts{});
    spawner.Spawn("d");
    EXPECT_EQ(support::ShownTexts(), Texts{"d"});
    app.Run(1.2f);
    EXPECT_EQ(support::ShownTexts(), Texts{});
}

TEST_F(FeedbackTest, StackedTextsAMomentApartFloatInStepAndLaterOnesStartClearBehind) {
    auto& spawner = OnCanvas<FloatingTextSpawner>(
        "FloatingTextSpawner: {m_TextTemplate: templates/widgets/floating_text, m_PoolCount: 4, m_AllowStack: true, "
        "m_Duration: 0.5, m_YTranslation: 500, m_JoinWithin: 0.1}");
    const auto shown = [&] {
        std::vector<std::pair<std::string, float>> texts;
        for (const auto& label : spawner.Object().GetComponentsInChildren<Label>()) {
            // Copies that have faded out can still be among the children, so alpha decides what
            // counts as shown.
            if (label->Alpha() > 0) texts.emplace_back(label->Text(), label->Object().Position().y);
        }
        return texts;
    };
    spawner.Spawn("+1");
    app.Run(0.05f);
    spawner.Spawn("+1");  // In step with the first.
    spawner.Spawn("+2");  // Another text: on its own, behind it.
    app.Step();
    const auto heights = [&](const std::string& text) {
        std::vector<float> ys;
        for (const auto& [shownText, y] : shown()) {
            if (shownText == text) ys.push_back(y);
        }
        // Lowest first, so index 0 is the text furthest behind.
        std::ranges::sort(ys);
        return ys;
    };
    const auto ones = heights("+1");
    ASSERT_EQ(ones.size(), 2u);
    EXPECT_EQ(ones[0], ones[1]);
    ASSERT_EQ(heights("+2").size(), 1u);
    // Half the height of a text is the least gap that counts as clear behind.
    const float height = spawner.Object().GetComponentInChildren<Label>()->TextRect().size.y * 0.5f;
    EXPECT_LT(heights("+2")[0], ones[0] - height);

    // The spawner moves up past them, and its next text still starts behind the last.
    app.Run(0.1f);
    spawner.Object().SetPosition(spawner.Object().Position() + Vec3(0, 400, 0));
    app.Step();
    spawner.Spawn("+1");
    app.Step();
    ASSERT_EQ(heights("+1").size(), 3u);
    EXPECT_LT(heights("+1")[0], heights("+2")[0]);
    app.Run(0.6f);
    EXPECT_EQ(support::ShownTexts(), Texts{});
    // The one in step went back with its leader: otherwise every run of gains would take copies for good.
    const auto& pool = *spawner.Object().GetComponent<Pooling::ObjectPool>();
    EXPECT_EQ(std::pair(pool.BusyCount(), pool.AvailableCount()), std::pair(0, 4));
}

TEST_F(FeedbackTest, ABurstFliesToItsGoalAndSharesOutItsValue) {
    auto& burst = Burst();
    burst.Spawn(3, 10.5);
    app.Run(1);
    EXPECT_TRUE(shares.empty());
    app.Run(0.9f);
    // An even split would be 3.5 each. The shares differ from that but still add up to 3 + 4 + 3.5
    // = 10.5.
    EXPECT_EQ(shares, (std::multiset<double>{3, 4, 3.5}));
    EXPECT_EQ(allArrived, 1);
    EXPECT_TRUE(NearPoint(burst.Object().Child(0).Position(), canvas->Find("Goal")->Position(), 10));
}

TEST_F(FeedbackTest, ABurstPaysExactlyItsValueWhenHiddenInFlightButNotWhenDestroyed) {
    auto& burst = Burst();
    const auto paid = [this] { return std::accumulate(shares.begin(), shares.end(), 0.0); };
    burst.Spawn(8, 101);
    ASSERT_TRUE(app.RunUntil([&] { return !shares.empty(); }));
    canvas->SetActive(false);
    // Hiding pays out the sprites still in flight within the call, and the share that had already
    // arrived is not paid twice. All eight copies are back in the pool afterwards.
    EXPECT_EQ(paid(), 101);
    EXPECT_EQ(allArrived, 1);
    EXPECT_EQ(burst.GetComponent<Pooling::ObjectPool>()->AvailableCount(), 8);

    burst.Spawn(2, 9);
    canvas->SetActive(true);
    app.Run(2);
    // The burst asked for while hidden is paid as well: 101 + 9 = 110.
    EXPECT_EQ(paid(), 110);
    EXPECT_EQ(allArrived, 2);

    burst.Spawn(2, 9);
    Destroy(canvas);
    app.Run(2);
    // Destroying the canvas pays nothing more; the total would otherwise be 119.
    EXPECT_EQ(paid(), 110);
}

TEST_F(FeedbackTest, AGlobalFlashMakesOneOverlayAndLeavesNoTint) {
    // A flash of no length creates the overlay, and the next call must reuse it.
    FlashEffect::GlobalFlash(0);
    FlashEffect::GlobalFlash(1);
    ASSERT_EQ(FindComponents<FlashEffect>().size(), 1u);
    SceneObject& overlay = FlashEffect::Instance()->Object();
    app.Run(0.5f);
    EXPECT_TRUE(overlay.GetComponent<Canvas>()->Enabled());
    EXPECT_NEAR(overlay.GetComponent<Image>()->Alpha(), 0.5, 0.05);
    app.Run(0.6f);
    EXPECT_FALSE(overlay.GetComponent<Canvas>()->Enabled());

    FlashEffect::Instance()->SimpleFlash();
    app.Run(0.1f);
    overlay.SetActive(false);
    overlay.SetActive(true);
    EXPECT_FALSE(overlay.GetComponent<Canvas>()->Enabled());
}

TEST_F(FeedbackTest, ABannerDropsAMessageThatComesDuringAnother) {
    auto& banner = *app.Spawn("base: templates/widgets/banner_message").GetComponent<CanvasBannerMessage>();
    banner.ShowMessage("first");
    app.Run(0.5f);
    banner.ShowMessage("second");
    EXPECT_EQ(support::ShownTexts(), Texts{"first"});
    app.Run(1.3f);
    // The banner is back at its resting place off the screen, and from here it accepts a message
    // again.
    EXPECT_EQ(banner.Object().Child(0).LocalPosition().y, -1600);
    banner.ShowMessage("third");
    app.Run(0.5f);
    EXPECT_EQ(support::ShownTexts(), Texts{"third"});
}

TEST_F(FeedbackTest, AShakeEndsWhereItBegan) {
    auto& object = app.Spawn("{position: [1, 2, 3], Shaker: {m_AdditiveShakes: true}}");
    auto& shaker = *object.GetComponent<Shaker>();
    shaker.Shake(0.2f);
    // Two shakes overlap. The short one ends at 0.2 seconds and must neither stop the longer one
    // nor leave its own offset behind.
    shaker.Shake(1.0f);
    app.Run(0.5f);
    EXPECT_FALSE(NearPoint(object.Position(), {1, 2, 3}));
    app.Run(0.6f);
    EXPECT_TRUE(NearPoint(object.Position(), {1, 2, 3}));
    shaker.SimpleShake();
    app.Step(3);
    object.SetActive(false);
    EXPECT_TRUE(NearPoint(object.Position(), {1, 2, 3}));

    auto& camera = *app.Spawn("{Camera: ~, Shaker: ~}").GetComponent<Camera>();
    const Mat4 still = camera.Projection();
    camera.GetComponent<Shaker>()->SimpleShake();
    app.Step(3);
    // On a camera the shake goes into the projection and leaves the object's position alone.
    EXPECT_TRUE(camera.Projection() != still && camera.Object().Position() == Vec3());
    app.Run(0.6f);
    EXPECT_TRUE(camera.Projection() == still);
}

TEST_F(FeedbackTest, AShineTriggersOncePerSweepAndNotAfterHiding) {
    // Past the end of a sweep, the moment falls in the next one.
    for (const float moment : {0.5f, 1.0f, 1.5f}) {
        auto& shine = OnCanvas<ShinyEffect>(
            fmt::format("RectTransform: {{size: [200, 100]}}, ShinyStar: {{m_ShinyEffect: .}}, "
                        "ShinyEffect: {{m_ShinySprite: sprites/widgets/shine, m_EndEventTrigger: {}}}",
                        moment));
        const float start = Time::Now();
        int raised = 0;
        shine.OnFinished.Subscribe(&shine, [&] { ++raised; });
        EXPECT_EQ(shine.Object().Find("Effect")->LocalPosition(), Vec3(-150, 0, 0));
        ASSERT_TRUE(app.RunUntil([&] { return raised == 1; }));
        EXPECT_NEAR(Time::Now() - start, moment, 0.02f);
        EXPECT_LT(shine.Object().LocalScale().x, 0.1f);
        app.Run(3.7f);
        shine.SetEnabled(false);
        app.Run(2);
        // One event came at the moment itself and three more in the 3.7 seconds after it,
        // whichever moment was set. The two seconds after switching off add none.
        EXPECT_EQ(raised, 4) << moment;
    }
}

TEST_F(FeedbackTest, ASwitchedMaterialComesBackInRealTimeOrOnHiding) {
    auto& object = app.Spawn(R"(
MeshRenderer: {mesh: models/cube, materials: [materials/lit, materials/matte]}
MaterialSwitcher:
  m_Renderers: [.]
  m_DefaultParameters:
    {Material: materials/unlit, UseResetDelay: true, ResetDelay: 0.1, UseRetriggerableDelay: true, RetriggerableDelay: 0.5})");
    // A reference follows what the renderer wears now, while own is a copy taken before the first
    // switch. As a reference, own would change along with it and the comparisons would prove
    // nothing.
    const auto& worn = object.GetComponent<Renderer>()->SharedMaterials();
    const Renderer::Materials own = worn;
    const Renderer::Materials flash(2, LoadAsset<Material>("materials/unlit"));
    auto& switcher = *object.GetComponent<MaterialSwitcher>();

    Time::SetScale(0);
    switcher.DefaultSwitch();
    EXPECT_EQ(worn, flash);
    app.Run(0.2f);
    switcher.DefaultSwitch();
    // With the time scale at zero, the 0.1 second reset still ran. The second switch came 0.2
    // seconds after the first, within the 0.5 second delay, and was ignored.
    EXPECT_EQ(worn, own);
    // A null material falls back on the default one, and the last argument lets the switch through
    // in spite of the delay.
    switcher.Switch(nullptr, 5, {}, true);
    EXPECT_EQ(worn, flash);

    object.SetActive(false);
    EXPECT_EQ(worn, own);
    object.SetActive(true);
    switcher.DefaultSwitch();
    // Hiding clears the delay too: less than 0.5 seconds have passed, and the switch works.
    EXPECT_EQ(worn, flash);
}

}  // namespace
}  // namespace Tarnwell::Widgets
