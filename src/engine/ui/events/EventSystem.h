#pragma once

#include <optional>
#include <vector>

#include "engine/ui/events/PointerHandlers.h"

namespace engine {

class Canvas;

/// Turns touches into pointer events, at the start of each frame. It needs no object in the scene.
class EventSystem {
public:
    /// The application's one, switched on or not.
    static EventSystem& Instance();
    /// Null while it is switched off.
    static EventSystem* Current();

    bool Enabled() const { return m_Enabled; }
    /// Switching it off lets go of whatever is pressed, without a click.
    void SetEnabled(bool enabled) { m_Enabled = enabled; }

    /// The objects that catch a press at a screen point, front to back.
    std::vector<Ref<SceneObject>> RaycastAll(const Vec2& point) const;
    Ref<SceneObject> Raycast(const Vec2& point) const;
    /// Whether that finger, or any, is over such an object in this frame.
    bool IsPointerOverUi(std::optional<int> pointerId = std::nullopt) const;

    /// Whether a finger that went down on this control still holds it.
    bool IsPressed(SceneObject& object) const;

    /// The control that was pressed last; empty after a press on anything else.
    Ref<SceneObject> Selected() const { return m_Selected; }
    void SetSelected(Ref<SceneObject> object) { m_Selected = object; }

    /// The nearest object, from `start` upwards, that takes the event.
    static Ref<SceneObject> FindHandler(Ref<SceneObject> start, PointerEventType type);
    /// Gives the event to that object, and returns it. An exception ends one handler and is logged.
    static Ref<SceneObject> SendUpwards(Ref<SceneObject> start, PointerEventType type, const PointerEvent& event);

    void ProcessInput();

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Ref<SceneObject>> entered;  ///< The object under it, and that object's ancestors.
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickable;
        Ref<SceneObject> draggable;
        bool isOverUi = false;
        bool isDragging = false;
        bool isLifted = false;
    };

    void Hover(Pointer& pointer, Ref<SceneObject> hit);
    void Press(Pointer& pointer);
    void Pull(Pointer& pointer);
    void Lift(Pointer& pointer, bool mayClick);

    std::vector<Pointer> m_Pointers;
    mutable std::vector<Canvas*> m_Canvases;  ///< Kept between raycasts for its memory.
    Ref<SceneObject> m_Selected;
    bool m_Enabled = true;
};

}  // namespace engine
