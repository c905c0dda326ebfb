#include "engine/ui/Reach.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {
namespace {

Rect ScreenRect() {
    return {{}, Screen::Size()};
}

}  // namespace

bool IsOnOverlay(const SceneObject& object) {
    const auto canvas = object.GetComponentInParent<Canvas>();
    return canvas && canvas->Mode() == CanvasMode::Overlay;
}

std::optional<Vec2> ReachablePoint(const SceneObject& object) {
    const auto rect = object.GetComponentInParent<RectTransform>();
    if (!rect || !EventSystem::Current()) return std::nullopt;
    const Rect box = rect->WorldRect();
    const auto ownHandler = EventSystem::FindHandler(rect->Object(), PointerEventType::Down);
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = box.min + box.size * Vec2(x, y);
            const auto hit = EventSystem::Instance().Raycast(point);
            if (!hit || !ScreenRect().Contains(point) || !hit->IsChildOf(object)) continue;
            // A control that lies on this one would take the press for itself.
            const bool isControl = ownHandler.Get() == &object;
            if (!isControl || EventSystem::FindHandler(hit, PointerEventType::Down) == ownHandler) {
                return point;
            }
        }
    }
    return std::nullopt;
}

bool IsShown(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    // One walk up, where each of the canvases and the groups would take one of its own.
    const Canvas* outermost = nullptr;
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
        for (Component* component : step->Components()) {
            ++detail::g_ComponentsLookedAt;
            if (const Canvas* canvas = detail::ComponentAs<Canvas>(*component)) {
                if (!canvas->Enabled()) return false;
                outermost = canvas;
            } else if (const CanvasGroup* group = detail::ComponentAs<CanvasGroup>(*component)) {
                if (group->Enabled() && group->Alpha() <= 0) return false;
            }
        }
    }
    if (!outermost) return false;
    if (outermost->Mode() != CanvasMode::Overlay) return true;
    const Vec3 scale = object.LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const Rect box = object.GetComponentInParent<RectTransform>()->WorldRect();
    return glm::all(glm::greaterThan(box.Max(), Vec2())) && glm::all(glm::lessThan(box.min, ScreenRect().size));
}

std::vector<Ref<Button>> PressableButtons() {
    auto buttons = FindComponents<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) {
        const SceneObject& object = button->Object();
        return !button->Enabled() || !button->IsInteractable() || !IsShown(object) || !ReachablePoint(object);
    });
    return buttons;
}

}  // namespace engine
