#pragma once

#include "core/controls/Controllable.h"
#include "engine/base/Event.h"

namespace Tarnwell::Controls {

/// Follows one finger at a time, unless it went down on the UI, and tells everybody what it does. All in pixels.
class SimpleGameControls final : public Controllable {
public:
    static inline engine::Event<engine::Vec2> OnPress;
    static inline engine::Event<engine::Vec2, engine::Vec2> OnMove;  ///< Position and delta.
    static inline engine::Event<engine::Vec2> OnHeld;
    static inline engine::Event<engine::Vec2> OnRelease;
    static inline engine::Event<engine::Vec2> OnSwipe;  ///< The whole way from the press.
    static inline engine::Event<engine::Vec2> OnTap;
    static inline engine::Event<engine::Vec2> OnDoubleTap;
    static inline engine::Event<engine::Quat> OnGyro;
    static inline engine::Event<> OnReset;  ///< The finger is forgotten, and no release will come for it.

    void ResetInputs() override;

private:
    static constexpr int NO_FINGER = -1;

    void OnInputPressed(int inputId, engine::Vec2 position, float timeStamp) override;
    void OnInputHeld(int inputId, engine::Vec2 position, float timeStamp) override;
    void OnInputMoved(int inputId, engine::Vec2 position, engine::Vec2 delta, float timeStamp) override;
    void OnInputReleased(int inputId, engine::Vec2 position, float timeStamp) override;
    void OnTapInput(int inputId, engine::Vec2 position, float timeStamp) override;
    void OnDoubleTapInput(int inputId, engine::Vec2 position, float timeStamp) override;
    void OnSwipeInput(int inputId, engine::Vec2 direction, float timeStamp) override;
    void OnAttitudeChanged(engine::Quat orientation, float timeStamp) override;

    int m_InputID = NO_FINGER;
};

}  // namespace Tarnwell::Controls
