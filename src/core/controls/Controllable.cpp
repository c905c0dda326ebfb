/*
 * Turns raw pointer events into taps, double taps and swipes. A press starts a record for its id,
 * later events update it, and the release compares its own position and time with those of the
 * press. Gesture hooks run before the hook of the raw move or release that caused them. The last
 * single tap is kept apart from the records, to be matched with the next one.
 */
#include "core/controls/Controllable.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/controls/ControlManager.h"
#include "engine/text/Numbers.h"

namespace Tarnwell::Controls {

using engine::FormatFixed;
using engine::Vec2;

namespace {

bool IsWithin(Vec2 offset, float distance) {
    // Compares squares, which saves the root. The limit itself is outside: an offset of (6, 8) is
    // not within 10, as 100 < 100 fails.
    return glm::dot(offset, offset) < distance * distance;
}

}  // namespace

void Controllable::TouchInput::Initialize(Vec2 position, float timestamp, bool pressOnUI) {
    InitialPosition = Position = position;
    InitialTimestamp = Timestamp = timestamp;
    InputUsedSwipe = false;
    PressOnUI = pressOnUI;
    Free = false;
}

void Controllable::TouchInput::Move(Vec2 position, float timestamp) {
    // The initial position and time stay as they are, since gestures are measured from the press.
    Position = position;
    Timestamp = timestamp;
}

Vec2 Controllable::TouchInput::CmPosition() const {
    return ControlManager::ScreenToCmPoint(Position);
}

void Controllable::StartControls() {
    ControlManager::Instance().AddControllable(this);
}

void Controllable::StopControls() {
    ControlManager::Instance().RemoveControllable(this);
}

void Controllable::SetSwipeThresholds(float distance, float time, bool swipeOnMove) {
    // Compared with a squared length, so 2 cm is passed as 4.
    m_SwipeMinCmDistanceSqr = distance;
    m_SwipeTimeThreshold = time;
    m_SwipeOnMove = swipeOnMove;
}

// A hook may take a lock, which resets the records: none of them is used across a call of a hook.

void Controllable::NotifyInputPressed(int inputId, Vec2 position, float timeStamp) {
    // Track finds or makes the record, and Initialize then starts it over, so an id used before
    // can swipe again.
    Track(inputId, position, timeStamp)
        .Initialize(position, timeStamp, ControlManager::IsPointerOverUIObject(position));
    OnInputPressed(inputId, position, timeStamp);
}

void Controllable::NotifyInputHeld(int inputId, Vec2 position, float timeStamp) {
    Track(inputId, position, timeStamp);
    OnInputHeld(inputId, position, timeStamp);
}

void Controllable::NotifyInputMoved(int inputId, Vec2 position, Vec2 delta, float timeStamp) {
    // Must be asked before Track, which makes a record for an unknown id.
    const bool isKnown = Find(inputId) != nullptr;
    TouchInput& input = Track(inputId, position, timeStamp);
    if (isKnown && m_SwipeOnMove && IsSwipe(input, position, timeStamp)) {
        // Marked before the hook runs: the hook may clear the records, and the release must not
        // report the same swipe again.
        input.UseSwipe();
        OnSwipeInput(inputId, position - input.InitialPosition, timeStamp);
    }
    OnInputMoved(inputId, position, delta, timeStamp);
}

void Controllable::NotifyInputReleased(int inputId, Vec2 position, float timeStamp) {
    // After a reset the id is unknown, so its release makes no gesture and reaches just the hook
    // below.
    if (TouchInput* input = Find(inputId)) {
        input->Release();
        const bool stayedOnUI = input->PressOnUI && ControlManager::IsPointerOverUIObject(position);
        if (!stayedOnUI) ReportGestures(*input, position, timeStamp);
    }
    OnInputReleased(inputId, position, timeStamp);
}

void Controllable::NotifyAttitudeChanged(engine::Quat orientation, float timeStamp) {
    OnAttitudeChanged(orientation, timeStamp);
}

bool Controllable::NotifyTapInput(int inputId, Vec2 position, float timeStamp) {
    // A playback counts time from 0 again, so the last tap can seem to lie in the future.
    const float sinceLastTap = timeStamp - m_LastTapInputTS;
    // A first press at 2.0 s and a second release at 2.4 s, close enough together, make a double
    // tap; a release at 2.5 s does not. The last tap is stored by ReportGestures, not here.
    const bool isDouble = IsWithin(position - m_LastTapInputPos, DOUBLETAP_MAXPIXELDISTANCE) && sinceLastTap >= 0 &&
                          sinceLastTap < DOUBLETAP_MAXDELAY;
    if (isDouble) {
        OnDoubleTapInput(inputId, position, timeStamp);
    } else {
        OnTapInput(inputId, position, timeStamp);
    }
    return isDouble;
}

std::string Controllable::GetDebugString() const {
    std::string text;
    for (const TouchInput& input : m_RecordedInputs) {
        text += input.Free ? fmt::format("[{0}] FREE\n", input.Id)
                           : fmt::format("[{0}] IPos={1} | Pos={2} | ITS={3} | TS={4} {5}\n", input.Id,
                                         Vector2ToShortString(input.InitialPosition),
                                         Vector2ToShortString(input.Position), FormatFixed(input.InitialTimestamp, 1),
                                         FormatFixed(input.Timestamp, 1), input.PressOnUI ? "| PressOnUI" : "");
    }
    return text;
}

std::string Controllable::Vector2ToShortString(Vec2 v) {
    return FormatFixed(v.x, 1) + "," + FormatFixed(v.y, 1);
}

// The pointer holds until the list grows or is cleared.
Controllable::TouchInput* Controllable::Find(int inputId) {
    const auto found = std::ranges::find(m_RecordedInputs, inputId, &TouchInput::Id);
    return found == m_RecordedInputs.end() ? nullptr : &*found;
}

Controllable::TouchInput& Controllable::Track(int inputId, Vec2 position, float timeStamp) {
    if (TouchInput* known = Find(inputId)) {
        known->Move(position, timeStamp);
        return *known;
    }
    // A pointer whose press was missed counts as pressed now.
    TouchInput& input = m_RecordedInputs.emplace_back(TouchInput{.Id = inputId});
    // The position becomes the start of the way, so a gesture is measured from where the pointer
    // was first seen.
    input.Initialize(position, timeStamp, false);
    return input;
}

bool Controllable::IsSwipe(const TouchInput& input, Vec2 position, float timeStamp) const {
    if (input.InputUsedSwipe || timeStamp - input.InitialTimestamp > m_SwipeTimeThreshold) return false;
    const Vec2 centimetres = ControlManager::ScreenToCmPoint(position - input.InitialPosition);
    // With the default of 0.6, at 160 dots per inch, 50 pixels are 0.79 cm, squared 0.63, and
    // count; 48 pixels are 0.76 cm, squared 0.58, and do not.
    return glm::dot(centimetres, centimetres) >= m_SwipeMinCmDistanceSqr;
}

// Takes the record by value, because the swipe hook may clear the list while the tap test still
// needs it.
void Controllable::ReportGestures(TouchInput input, Vec2 position, float timeStamp) {
    const Vec2 way = position - input.InitialPosition;
    if (IsSwipe(input, position, timeStamp)) OnSwipeInput(input.Id, way, timeStamp);

    const bool isTap = IsWithin(way, TAP_MAXPIXELDISTANCE) && timeStamp - input.InitialTimestamp < TAP_MAXDELAY;
    if (!isTap) return;
    if (NotifyTapInput(input.Id, position, timeStamp)) {
        // Keeps a third quick tap from pairing with the second: three in a row give a single, a
        // double and a single.
        m_LastTapInputTS = -1;
    } else {
        m_LastTapInputPos = input.InitialPosition;
        m_LastTapInputTS = input.InitialTimestamp;
    }
}

}  // namespace Tarnwell::Controls
