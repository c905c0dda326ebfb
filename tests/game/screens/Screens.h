#pragma once

#include <map>
#include <string>

#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/flow/Coins.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "services/ads/AdManager.h"
#include "standins/GameAnalyticsStandIn.h"
#include "support/Game.h"

namespace screens {

using namespace sablewing::QXJ;
using Switches = std::map<std::string, bool>;

/// The shipped game in the menu of a level, for a test that presses the buttons itself. The leaderboard and the
/// questionnaire are off unless switched on, and so are interstitials until `AllowInterstitials`.
class Screens : public support::Game {
public:
    /// Level 13 is generated, has no key, and is followed by neither a new brick nor the rating prompt.
    static constexpr int PLAIN_LEVEL = 13;

    explicit Screens(Switches switches = {}, std::optional<int> level = PLAIN_LEVEL,
                     platform::HeadlessOptions options = {});

    /// Drags to start, and lets the player collect some rings.
    void StartRun();
    /// These cut the run short, and wait for the screen.
    void Win();
    void Lose();
    /// Also waits for the next level to stand.
    [[nodiscard]] bool Reaches(State state, float timeout = 8);

    /// Waits until a finger could press it, and taps it.
    void Click(std::string_view path);
    /// Twice, before the first has had any effect.
    void DoubleClick(std::string_view path);
    void WatchVideo();
    void AbandonVideo();

    static void AllowInterstitials();
    static bool Shows(std::string_view path);
    /// How many events that start like this the analytics service has been given.
    static int Reported(std::string_view event);

private:
    engine::Vec2 AwaitPressable(std::string_view path);
};

}  // namespace screens
