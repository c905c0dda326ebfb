/*
 * Drives a whole game for the screen tests: it boots one, brings it to a run, win or loss, presses
 * what a finger could reach and tells what is visible. Waiting is done by running frames until a
 * condition holds. The helpers fail in different ways: Reaches returns false, WatchVideo records a
 * failed expectation, and a click on something that never becomes pressable throws.
 */
#include "game/screens/Screens.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Reach.h"
#include "run/level/LevelManager.h"

namespace screens {

using Tarnwell::MobileToolkit::Ads::AdManager;

namespace {

constexpr int NEVER = 1'000'000;  ///< Seconds between interstitials.

platform::HeadlessOptions WithSwitches(Switches switches, platform::HeadlessOptions options) {
    // insert keeps keys that are already there, so a switch the test passed in wins and these two
    // are off otherwise.
    switches.insert({{"metaranking", false}, {"quizzux", false}});
    // Replaces any remote config already present in the options.
    std::string& config = options.files["settings/remote_config.yaml"];
    config = "type: RemoteConfig\nvalues:\n";
    // Writes lines such as quizzux: "true", with the value in quotes.
    for (const auto& [key, isOn] : switches) config += fmt::format("  {}: \"{}\"\n", key, isOn);
    return options;
}

void SpaceInterstitials(int seconds) {
    // Equal minimum and maximum leave one exact spacing, and the ad manager gets the same.
    GameManager::Instance()->m_MinTimeBetweenFullScreenAds = seconds;
    GameManager::Instance()->m_MaxTimeBetweenFullScreenAds = seconds;
    AdManager::SetMaxTimeBetweenFullScreenAds(seconds);
}

}  // namespace

Screens::Screens(Switches switches, std::optional<int> level, platform::HeadlessOptions options)
    : Game(player::Style::good, WithSwitches(std::move(switches), std::move(options))) {
    if (level) {
        session.Boot(level);
    } else {
        // A saved game may open on another screen than the menu, which the scripted player would get rid of.
        engine::Scenes::Load(0);
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(GameManager::Instance()); }, 20));
    }
    Run(0.5f);
    // Must follow the loading above, as it writes to the GameManager instance.
    SpaceInterstitials(NEVER);
}

void Screens::AllowInterstitials() {
    SpaceInterstitials(0);
}

void Screens::StartRun() {
    PlayUntil(State::INGAME);
    const float end = engine::Time::Now() + 3;
    // The scripted player steers for three more seconds, then the finger is lifted so that the
    // test has the input to itself.
    session.PlayUntil([end] { return engine::Time::Now() > end; });
    Release();
}

void Screens::Win() {
    StartRun();
    GameManager::Instance()->Win();
    Run(0.5f);
}

void Screens::Lose() {
    StartRun();
    GameManager::Instance()->Lose();
    Run(1.6f);  // The panel holds back while the loss is shown, and then pops up.
}

bool Screens::Reaches(State state, float timeout) {
    const bool reached = RunUntil([state] { return CurrentState() == state; }, timeout);
    // Lets the new screen settle. The result is already fixed, so a change during this time does
    // not alter it.
    Run(0.4f);
    return reached;
}

engine::Vec2 Screens::AwaitPressable(std::string_view path) {
    engine::Ref<engine::SceneObject> target;
    const auto isPressable = [&] {
        // Looked up anew on each try, so an object that appears or is rebuilt during the wait is
        // found.
        target = engine::FindObject(path);
        return target && std::ranges::count(engine::PressableButtons(), target->GetComponent<engine::Button>()) > 0;
    };
    if (!RunUntil(isPressable)) throw std::runtime_error(fmt::format("{} cannot be pressed", path));
    return engine::ReachablePoint(*target).value();
}

void Screens::Click(std::string_view path) {
    Tap(AwaitPressable(path));
    Step(2);
}

void Screens::DoubleClick(std::string_view path) {
    const engine::Vec2 point = AwaitPressable(path);
    // No frame runs between the two presses, so the game has had no chance to react to the first
    // when the second comes.
    for (int i = 0; i < 2; ++i) {
        Device().window->Press(point);
        Device().window->Release();
    }
    Step(4);
}

void Screens::WatchVideo() {
    EXPECT_TRUE(RunUntil([] { return Shows("RewardedAd"); }, 1));
    // The video has to end by itself here; AbandonVideo is the way to close it early.
    EXPECT_TRUE(RunUntil([] { return !Shows("RewardedAd"); }));
    Run(0.3f);
}

void Screens::AbandonVideo() {
    Click("RewardedAd/CloseButton");
    Run(0.3f);
}

bool Screens::Shows(std::string_view path) {
    const auto object = engine::FindObject(path);
    // A path that matches nothing counts as not shown, just like a hidden object.
    return object && engine::IsShown(*object);
}

int Screens::Reported(std::string_view event) {
    return engine::System<standins::GameAnalyticsStandIn>().m_Calls.Count(event);
}

}  // namespace screens
