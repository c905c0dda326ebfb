#pragma once

#include "engine/math/Math.h"

namespace Tarnwell::Controls {

/// A receiver of the input hub. Whatever implements it must also be an engine::Trackable, as every component is.
/// Positions and deltas are screen pixels, time stamps real seconds. Any event may come for an id that was never seen
/// pressed: after a reset or a lock, or when the press came before the receiver did.
class IControllable {
public:
    virtual ~IControllable() = default;

    /// Forget every pointer in progress.
    virtual void ResetInputs() = 0;
    virtual void NotifyInputPressed(int inputId, engine::Vec2 position, float timeStamp) = 0;
    virtual void NotifyInputMoved(int inputId, engine::Vec2 position, engine::Vec2 delta, float timeStamp) = 0;
    /// Down, and still in this frame.
    virtual void NotifyInputHeld(int inputId, engine::Vec2 position, float timeStamp) = 0;
    /// Also for a touch that the platform cancelled.
    virtual void NotifyInputReleased(int inputId, engine::Vec2 position, float timeStamp) = 0;
    virtual void NotifyAttitudeChanged(engine::Quat orientation, float timeStamp) = 0;
};

}  // namespace Tarnwell::Controls
