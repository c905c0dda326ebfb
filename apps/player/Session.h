#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "platform/headless/HeadlessHost.h"
#include "player/Player.h"

namespace player {

/// One run, from the menu before it to the menu after it.
struct Attempt {
    std::string ToJson() const;

    int level = 0;  ///< As shown, from 1.
    bool won = false;
    int rings = 0;      ///< Before the multiplier.
    int monument = -1;  ///< The index of the one reached.
    float seconds = 0;  ///< Game time of the run.
    int coins = 0;      ///< The balance afterwards.
    int errors = 0;
    int objects = 0;       ///< Alive in the next menu.
    int drawCallsMax = 0;  ///< These two are of the run; `drawCallsAnywhere` covers the screens too.
    int trianglesMax = 0;
    int drawCallsAnywhere = 0;
    double frameMsMedian = 0;  ///< The game's own work, drawing aside: the median of the run, and the worst of all.
    double frameMsMax = 0;
    /// The components that the game's searches by type looked at in a frame of the run, on average: its work,
    /// counted so that a busy machine cannot hide it.
    double lookupsPerFrame = 0;
    /// The times that a pool ran dry and made copies, from the menu before the run to the one after it.
    std::uint64_t poolGrowths = 0;
    std::string lostTo;                   ///< "hole" or "water" when the run was lost.
    std::vector<std::string> brickTypes;  ///< Of the bricks that the runner reached, each type once, in table order.
};

/// What goes wrong outside the game.
enum class Trouble {
    none,
    no_ads,       ///< No ad ever loads.
    failing_ads,  ///< Ads load, and fail when they are shown.
    offline,
};
ENGINE_ENUM(Trouble, none, no_ads, failing_ads, offline)

/// Upsets the stand-in services of the running application.
void Cause(Trouble trouble);

/// Boots the shipped scenes in the running application, and has a `Player` play them.
/// Its operations throw when the game stops making progress.
class Session : public engine::Trackable {
public:
    Session(platform::HeadlessHost& device, Style style, std::uint64_t seed);

    /// Loads the first scene and plays on to the main menu. A `level` (from 1) replaces the saved one.
    void Boot(std::optional<int> level = {});
    Attempt Play();

    /// Plays frames, as the player sees fit, until the condition holds.
    void PlayUntil(const std::function<bool()>& condition);
    /// Plays on, without starting another run, until the main menu is open.
    void ReturnToMenu();

    /// Whether each frame's draws are counted. With a real renderer, that draws them.
    bool countsDraws = true;
    std::function<void()> afterEachFrame;

private:
    void RunUntil(const std::function<bool()>& condition, void (Player::*act)());
    void RunFrame();

    Player m_Player;
    Attempt m_Attempt;
    std::vector<double> m_RunFrameMs;
    std::uint64_t m_RunLookups = 0;
};

}  // namespace player
