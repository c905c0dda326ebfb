#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;

enum class PointerEventType { Enter, Exit, Down, Up, Click, InitializeDrag, BeginDrag, Drag, EndDrag, Scroll, Move };
ENGINE_ENUM(PointerEventType, Enter, Exit, Down, Up, Click, InitializeDrag, BeginDrag, Drag, EndDrag, Scroll, Move)

/// Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame. For `Scroll`, y is the wheel's notches; for `Move`, the step.
    Vec2 pressPosition;
    Ref<SceneObject> hit;  ///< The frontmost object under the pointer.
};

/// For components that take pointer events; their object's rectangle then catches presses. An event goes to the
/// nearest object, from the one that was hit upwards, with a component that `Takes` it. `Enter` and `Exit` go to all.
///
/// `Up` goes to the object that was pressed, wherever the finger is, and before the `Exit` of a lifted finger.
class PointerHandler {
public:
    virtual bool Takes(PointerEventType type) const = 0;

    virtual void HandlePointerEnter(const PointerEvent&) {}
    virtual void HandlePointerExit(const PointerEvent&) {}
    virtual void HandlePointerDown(const PointerEvent&) {}
    virtual void HandlePointerUp(const PointerEvent&) {}
    virtual void HandlePointerClick(const PointerEvent&) {}
    virtual void HandleInitializeDrag(const PointerEvent&) {}
    virtual void HandleBeginDrag(const PointerEvent&) {}
    virtual void HandleDrag(const PointerEvent&) {}
    virtual void HandleEndDrag(const PointerEvent&) {}
    virtual void HandleScroll(const PointerEvent&) {}
    virtual void HandleMove(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

constexpr bool IsPressEvent(PointerEventType type) {
    return type <= PointerEventType::Click;
}
constexpr bool IsDragEvent(PointerEventType type) {
    return type >= PointerEventType::InitializeDrag && type <= PointerEventType::EndDrag;
}

}  // namespace engine
