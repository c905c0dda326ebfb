#pragma once

#include <map>

#include "engine/base/Enum.h"
#include "engine/math/Random.h"
#include "platform/headless/ScriptedWindow.h"
#include "player/TrackPlanner.h"

namespace player {

enum class Style {
    good,      ///< Steers for its rings and around harm.
    careless,  ///< Weaves at random.
    idle,      ///< Only starts the run.
    monkey,    ///< Weaves, and also taps anywhere, pauses and resumes.
};
ENGINE_ENUM(Style, good, careless, idle, monkey)

/// Plays the running game. It may look at the scene, but it acts only by touches.
class Player {
public:
    Player(platform::ScriptedWindow& window, Style style, std::uint64_t seed);

    /// Before each frame: starts runs, steers, and finds its way through the screens between them.
    void Act();
    /// The same, except that it leaves an open main menu alone.
    void ActUntilMenu();
    /// Lifts the finger, if it is down.
    void LetGo();

    /// Whether the main menu is up with a level behind it, and nothing covers the track.
    static bool IsMenuOpen();

private:
    void Steer();
    float WantedX(const sablewing::QXJ::CharacterModel& runner);
    void DragBy(float pixels);
    void PressAButton();
    /// Whether it has used up this frame.
    bool MonkeyAbout();
    void Tap(engine::Vec2 point);

    platform::ScriptedWindow& m_Window;
    Style m_Style;
    engine::RandomGenerator m_Random;
    TrackPlanner m_Planner;

    std::optional<engine::Vec2> m_Finger;
    float m_WeaveX = 0;
    float m_NextWeave = 0;
    float m_NextPress = 0;
    std::map<int, int> m_Presses;  ///< Since the last run, by the button's instance id.
};

}  // namespace player
