/*
 * Decides, once before each frame, what a single simulated finger does, and sends it to the
 * scripted window. An open menu gets the start gesture, a running game gets steering, and any
 * other screen has its buttons tried in turn. The monkey style may spend the frame on mischief
 * before any of that. Steering turns a wanted position on the track into a drag in pixels, and
 * m_Finger records where the finger is down, or is empty when it is up.
 */
#include "player/Player.h"

#include <algorithm>

#include "core/controls/ControlManager.h"
#include "engine/host/Application.h"
#include "engine/ui/Reach.h"
#include "engine/ui/events/EventSystem.h"
#include "run/character/CharacterModel.h"
#include "run/character/MoveLateral.h"
#include "run/flow/StateManager.h"
#include "run/level/LevelManager.h"
#include "services/widgets/RewardedAdButton.h"

namespace player {
namespace {

using namespace sablewing::QXJ;
using Brackenmill::GameTemplate::State;
using engine::Vec2;
namespace Time = engine::Time;

constexpr float THUMB_SPEED = 15;       ///< Track units a second.
constexpr float PRESS_INTERVAL = 0.4f;  ///< Seconds.

/// On the track, clear of the menu's buttons and the banner.
Vec2 GripPoint() {
    return Vec2(engine::Screen::Size()) * Vec2(0.5f, 0.45f);
}

bool IsTrackFree() {
    return !engine::EventSystem::Current() || !engine::EventSystem::Current()->Raycast(GripPoint());
}

bool IsIn(State state) {
    const auto states = StateManager::Instance();
    return states && states->GetState() == state;
}

/// Buttons that do not lead on to the next run.
bool IsDetour(const engine::Button& button) {
    constexpr std::string_view NAMES[] = {"Settings", "Shop", "Rank", "Banner", "Cheat", "Privacy"};
    const auto isNamed = [&](std::string_view name) { return button.Object().Name().starts_with(name); };
    return dynamic_cast<const Tarnwell::Widgets::RewardedAdButton*>(&button) || std::ranges::any_of(NAMES, isNamed);
}

}  // namespace

Player::Player(platform::ScriptedWindow& window, Style style, std::uint64_t seed)
    : m_Window(window), m_Style(style), m_Random(seed) {}

bool Player::IsMenuOpen() {
    return IsIn(State::MENU) && LevelManager::Instance() && LevelManager::Instance()->HasLevel() &&
           !Tarnwell::Controls::ControlManager::Instance().Locked() && IsTrackFree();
}

void Player::Act() {
    if (m_Style == Style::monkey && MonkeyAbout()) return;
    if (IsMenuOpen()) {
        // A press, a small drag and a release: whichever of them is the start gesture.
        if (m_Finger && m_Finger != GripPoint()) return LetGo();
        // This takes three frames: the first call presses at the grip, the second moves one pixel,
        // and on the third the finger is off the grip and gets lifted above. Then it starts over.
        return DragBy(1);
    }
    // A finger already down goes on steering even when something comes to cover the grip point.
    if (IsIn(State::INGAME) && (m_Finger || IsTrackFree())) return Steer();
    LetGo();
    PressAButton();
}

void Player::ActUntilMenu() {
    if (IsMenuOpen() && !engine::App().IsPaused()) return LetGo();
    Act();
}

void Player::LetGo() {
    if (std::exchange(m_Finger, std::nullopt)) m_Window.Release();
}

void Player::Steer() {
    m_Presses.clear();
    const auto runner = CharacterModel::Instance();
    if (!runner || m_Style == Style::idle) return LetGo();

    const MoveLateral& steering = *runner->m_MoveLateral;
    const float unitsPerPixel = steering.ComputeRatio() * steering.m_Multiplier;
    if (!(unitsPerPixel > 0)) return;
    const float maxStep = THUMB_SPEED * Time::Delta();
    // At 60 frames a second the step is at most 15 / 60 = 0.25 track units; if a pixel is worth
    // 0.01 units, that is a drag of 25 pixels.
    DragBy(engine::Clamp(WantedX(*runner) - runner->Object().Position().x, -maxStep, maxStep) / unitsPerPixel);
}

float Player::WantedX(const CharacterModel& runner) {
    if (m_Style == Style::good) return m_Planner.BestX(runner);
    if (Time::Now() >= m_NextWeave) {
        m_NextWeave = Time::Now() + m_Random.Range(0.3f, 1.2f);
        m_WeaveX = m_Random.Range(-2.0f, 2.0f);
    }
    return m_WeaveX;
}

void Player::DragBy(float pixels) {
    // The first call just presses and drops its pixels, as a drag needs a point to start from.
    if (!m_Finger) {
        m_Finger = GripPoint();
        return m_Window.Press(*m_Finger);
    }
    m_Finger->x += pixels;
    // A thumb that runs out of screen takes a new grip.
    if (m_Finger->x < 0 || m_Finger->x >= engine::Screen::Width()) return LetGo();
    m_Window.MoveTo(*m_Finger);
}

void Player::PressAButton() {
    if (Time::Real() < m_NextPress) return;
    m_NextPress = Time::Real() + PRESS_INTERVAL;

    // Trying each in turn gets through any screen that has a way out, without knowing the screen.
    auto buttons = engine::PressableButtons();
    if (m_Style != Style::monkey) std::erase_if(buttons, [](const auto& button) { return IsDetour(*button); });
    // A button not met before gets a count of 0 here, and the first of equal counts wins, so two
    // buttons are pressed in turn. Steering clears the counts.
    const auto leastTried =
        std::ranges::min_element(buttons, {}, [this](const auto& button) { return m_Presses[button->InstanceId()]; });
    if (leastTried == buttons.end()) return;
    ++m_Presses[(*leastTried)->InstanceId()];
    Tap(engine::ReachablePoint((*leastTried)->Object()).value());
}

bool Player::MonkeyAbout() {
    if (engine::App().IsPaused()) {
        // While paused, each frame has a chance of one in five to resume, so a pause lasts about
        // five frames on average.
        if (m_Random.Value() < 0.2f) m_Window.Push(engine::FocusEvent{true});
        return true;
    }

    // One roll decides the frame: below 0.002 the focus is lost, below 0.03 a random point is
    // tapped, and below 0.06, or 0.5 in an open menu, a button is tapped. Anything higher returns
    // false and leaves the frame to normal play.
    const float roll = m_Random.Value();
    if (roll < 0.002f) {
        LetGo();
        m_Window.Push(engine::FocusEvent{false});
    } else if (roll < 0.03f) {
        // A braced list draws x and then y on every processor; the arguments of a call have no set order.
        const Vec2 share{m_Random.Value(), m_Random.Value()};
        Tap(Vec2(engine::Screen::Size()) * share);
    } else if (roll < (IsMenuOpen() ? 0.5f : 0.06f)) {
        const auto buttons = engine::PressableButtons();
        if (buttons.empty()) return false;
        const auto& button = buttons[m_Random.Range(0, static_cast<int>(buttons.size()))];
        const Vec2 point = engine::ReachablePoint(button->Object()).value();
        for (int taps = m_Random.Range(1, 3); taps > 0; --taps) Tap(point);
    } else {
        return false;
    }
    return true;
}

void Player::Tap(Vec2 point) {
    // There is one finger, so an earlier press is lifted before the new one begins.
    LetGo();
    m_Window.Press(point);
    m_Window.Release();
}

}  // namespace player
