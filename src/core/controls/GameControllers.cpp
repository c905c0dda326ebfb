/*
 * Translates the state of touches, mouse and attitude sensor into calls of the hub's notify
 * methods. Each poll takes one time stamp for its pointer events, reports them, and ends with the
 * attitude. The base class holds the gyroscope state that both sources share.
 */
#include "core/controls/GameControllers.h"

#include "core/controls/ControlManager.h"
#include "engine/input/Input.h"

namespace Tarnwell::Controls {

namespace Input = engine::Input;
using engine::MouseButton;
using engine::TouchPhase;

BaseGameController::BaseGameController() {
    // An empty attitude means there is no sensor; the missing record then turns the gyroscope
    // methods into no-ops.
    if (Input::Attitude()) m_Gyroscope.emplace();
}

void BaseGameController::EnableGyroscope() {
    // Replaces the whole record, so the next reading is due at once and the old attitude is
    // dropped.
    if (m_Gyroscope) m_Gyroscope = Gyroscope{.enabled = true, .updateInterval = 0.01f};
}

void BaseGameController::DisableGyroscope() {
    if (m_Gyroscope) m_Gyroscope->enabled = false;
}

void BaseGameController::RelayAttitude() {
    if (!m_Gyroscope || !m_Gyroscope->enabled) return;
    const float now = engine::Time::Real();
    // The attitude is relayed on every poll but read anew at intervals. With polls 0.004 s apart,
    // a reading at 1.000 is repeated at 1.004 and 1.008 and renewed at 1.012.
    if (now >= m_Gyroscope->nextReading) {
        m_Gyroscope->attitude = Input::Attitude().value_or(m_Gyroscope->attitude);
        m_Gyroscope->nextReading = now + m_Gyroscope->updateInterval;
    }
    ControlManager::Instance().NotifyAttitudeChanged(m_Gyroscope->attitude, now);
}

void MobileGameController::ManualUpdate() {
    ControlManager& hub = ControlManager::Instance();
    const float now = engine::Time::Real();
    for (const engine::Touch& touch : Input::Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                hub.NotifyInputPressed(touch.fingerId, touch.position, now);
                break;
            case TouchPhase::Moved:
                hub.NotifyInputMoved(touch.fingerId, touch.position, touch.delta, now);
                break;
            case TouchPhase::Stationary:
                hub.NotifyInputHeld(touch.fingerId, touch.position, now);
                break;
            case TouchPhase::Ended:
            // A cancelled touch ends as a release, so receivers do not keep it as down.
            case TouchPhase::Canceled:
                hub.NotifyInputReleased(touch.fingerId, touch.position, now);
                break;
        }
    }
    RelayAttitude();
}

void PCGameController::ManualUpdate() {
    constexpr int LEFT_ID = 0;
    constexpr int RIGHT_ID = 1;
    ControlManager& hub = ControlManager::Instance();
    const float now = engine::Time::Real();
    const engine::Vec2 position = Input::MousePosition();

    if (Input::MouseDown()) {
        hub.NotifyInputPressed(LEFT_ID, position, now);
        // Makes the first move's delta count from the press.
        m_LastPos = position;
    }
    if (Input::MouseUp()) hub.NotifyInputReleased(LEFT_ID, position, now);
    // The frame of the press has had its event. Later frames report a move even if the mouse
    // rests, with a zero delta.
    if (Input::MouseHeld() && !Input::MouseDown()) {
        hub.NotifyInputMoved(LEFT_ID, position, position - m_LastPos, now);
        m_LastPos = position;
    }

    if (Input::MouseDown(MouseButton::Right)) {
        m_RightButtonPressedPos = position;
        hub.NotifyInputPressed(RIGHT_ID, position, now);
    }
    if (Input::MouseUp(MouseButton::Right)) hub.NotifyInputReleased(RIGHT_ID, position, now);
    if (Input::MouseHeld(MouseButton::Right) && !Input::MouseDown(MouseButton::Right)) {
        // Reports the place of the press, wherever the mouse is now; the release carries the true
        // position.
        hub.NotifyInputHeld(RIGHT_ID, m_RightButtonPressedPos, now);
    }
    RelayAttitude();
}

}  // namespace Tarnwell::Controls
