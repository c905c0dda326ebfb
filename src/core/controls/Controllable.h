#pragma once

#include <string>
#include <vector>

#include "core/controls/IControllable.h"
#include "engine/base/Ref.h"

namespace Tarnwell::Controls {

/// A controllable that finds taps, double taps and swipes in the raw events. A release reports its gestures first.
/// A press and a release that are both over the UI make no gesture. Subclasses override the hooks they need.
class Controllable : public engine::Trackable, public IControllable {
public:
    static constexpr float TAP_MAXPIXELDISTANCE = 10;
    static constexpr float TAP_MAXDELAY = 0.2f;  ///< Seconds from press to release.
    static constexpr float DOUBLETAP_MAXPIXELDISTANCE = 30;
    static constexpr float DOUBLETAP_MAXDELAY = 0.5f;  ///< Seconds from the first press to the second release.

    /// What is known of one pointer.
    struct TouchInput {
        int Id = 0;
        engine::Vec2 InitialPosition;
        float InitialTimestamp = 0;
        engine::Vec2 Position;
        float Timestamp = 0;
        bool InputUsedSwipe = false;  ///< This press has had its swipe.
        bool PressOnUI = false;
        bool Free = true;  ///< Released; the record waits for the next press of its id.

        void Initialize(engine::Vec2 position, float timestamp, bool pressOnUI);
        void Move(engine::Vec2 position, float timestamp);
        void UseSwipe() { InputUsedSwipe = true; }
        void Release() { Free = true; }
        engine::Vec2 CmPosition() const;
    };

    /// Joins and leaves the hub.
    void StartControls();
    void StopControls();

    /// `distance` is a squared length, in cm². With `swipeOnMove` a swipe is reported before the finger lifts.
    void SetSwipeThresholds(float distance, float time, bool swipeOnMove);

    /// Keeps the last tap, so one just after a reset can still make it a double tap.
    void ResetInputs() override { m_RecordedInputs.clear(); }
    void NotifyInputPressed(int inputId, engine::Vec2 position, float timeStamp) final;
    void NotifyInputMoved(int inputId, engine::Vec2 position, engine::Vec2 delta, float timeStamp) final;
    void NotifyInputHeld(int inputId, engine::Vec2 position, float timeStamp) final;
    void NotifyInputReleased(int inputId, engine::Vec2 position, float timeStamp) final;
    void NotifyAttitudeChanged(engine::Quat orientation, float timeStamp) final;
    /// Reports a tap as single or double; true for a double one.
    bool NotifyTapInput(int inputId, engine::Vec2 position, float timeStamp);

    /// A line for each pointer.
    std::string GetDebugString() const;
    static std::string Vector2ToShortString(engine::Vec2 v);

protected:
    Controllable() = default;

    virtual void OnInputPressed(int /*inputId*/, engine::Vec2 /*position*/, float /*timeStamp*/) {}
    virtual void OnInputHeld(int /*inputId*/, engine::Vec2 /*position*/, float /*timeStamp*/) {}
    virtual void OnInputMoved(int /*inputId*/, engine::Vec2 /*position*/, engine::Vec2 /*delta*/, float /*timeStamp*/) {
    }
    virtual void OnInputReleased(int /*inputId*/, engine::Vec2 /*position*/, float /*timeStamp*/) {}
    virtual void OnTapInput(int /*inputId*/, engine::Vec2 /*position*/, float /*timeStamp*/) {}
    virtual void OnDoubleTapInput(int /*inputId*/, engine::Vec2 /*position*/, float /*timeStamp*/) {}
    /// `direction` is the whole way from the press, in pixels.
    virtual void OnSwipeInput(int /*inputId*/, engine::Vec2 /*direction*/, float /*timeStamp*/) {}
    virtual void OnAttitudeChanged(engine::Quat /*orientation*/, float /*timeStamp*/) {}

private:
    TouchInput* Find(int inputId);
    TouchInput& Track(int inputId, engine::Vec2 position, float timeStamp);
    bool IsSwipe(const TouchInput& input, engine::Vec2 position, float timeStamp) const;
    void ReportGestures(TouchInput input, engine::Vec2 position, float timeStamp);

    std::vector<TouchInput> m_RecordedInputs;  ///< One for each id, oldest first.
    engine::Vec2 m_LastTapInputPos;
    float m_LastTapInputTS = -1;  ///< When the last single tap was pressed; -1 after a double tap.
    float m_SwipeMinCmDistanceSqr = 0.6f;
    float m_SwipeTimeThreshold = 0.25f;  ///< Seconds from the press.
    bool m_SwipeOnMove = false;
};

}  // namespace Tarnwell::Controls
