/*
 * Tells whether an object shows on the screen and where a press would reach it. `ReachablePoint`
 * casts rays at points of the object's box, while `ShownCheck` weighs the canvases, groups, scale
 * and box that decide whether it shows, and keeps what it found until a stamp or the hierarchy
 * count changes. `PressableButtons` puts both questions to the buttons. The kept pointers are raw,
 * so `IsShown` compares `HierarchyChanges` before it follows them.
 */
#include "engine/ui/Reach.h"

#include <cstring>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {
namespace {

Rect ScreenRect() {
    return {{}, Screen::Size()};
}

/// Bit for bit, so that a box that turns from 0 to -0 is placed afresh too.
bool IsSame(const Rect& a, const Rect& b) {
    return std::memcmp(&a, &b, sizeof(Rect)) == 0;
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
    // The middle comes first, then points nearer the edges, so that a partly covered object can
    // still be reached. A box at (100, 200) of 50 by 20 is tried at (125, 210), (110, 210) and
    // (140, 210), then at the same x for y = 204 and y = 216.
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
    // Asked once, it keeps nothing.
    return ShownCheck().IsShown(object);
}

const Rect& PlacedRect::Of(const RectTransform& rect) {
    const std::uint32_t pose = rect.Object().PoseStamp();
    if (&rect == m_Of && m_FoundAt == HierarchyChanges() && pose == m_Pose && IsSame(rect.LocalRect(), m_Local)) {
        return m_World;
    }
    m_World = rect.WorldRect();
    m_Of = &rect;
    m_FoundAt = HierarchyChanges();
    m_Pose = pose;
    m_Local = rect.LocalRect();
    return m_World;
}

void ShownCheck::FindAbove(const SceneObject& object) {
    m_Of = &object;
    m_FoundAt = HierarchyChanges();
    m_Canvases.clear();
    m_Groups.clear();
    m_Outermost = nullptr;
    m_Rect = nullptr;
    // A pose stamp is compared for one object only: the one kept from the last object could happen
    // to equal this one's.
    m_ScaledAt.reset();
    // One walk up, where each of the canvases, the groups and the rectangle would take one of its own.
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
        for (Component* component : step->Components()) {
            ++detail::g_ComponentsLookedAt;
            if (const Canvas* canvas = detail::ComponentAs<Canvas>(*component)) {
                m_Canvases.push_back(canvas);
                // Overwritten at each canvas on the way up, so the outermost stays. The rectangle
                // below is the other way round: the first one found is kept.
                m_Outermost = canvas;
            } else if (const CanvasGroup* group = detail::ComponentAs<CanvasGroup>(*component)) {
                m_Groups.push_back(group);
            } else if (!m_Rect) {
                m_Rect = detail::ComponentAs<RectTransform>(*component);
            }
        }
    }
}

bool ShownCheck::IsShown(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    if (&object != m_Of || m_FoundAt != HierarchyChanges()) FindAbove(object);
    // Enabled states, alpha and mode are read at each call and not kept, so a change to them
    // counts at once.
    for (const Canvas* canvas : m_Canvases) {
        if (!canvas->Enabled()) return false;
    }
    for (const CanvasGroup* group : m_Groups) {
        if (group->Enabled() && group->Alpha() <= 0) return false;
    }
    if (!m_Outermost) return false;
    if (m_Outermost->Mode() != CanvasMode::Overlay) return true;
    // The scale follows from the pose alone.
    const std::uint32_t pose = object.PoseStamp();
    if (m_ScaledAt != pose) {
        const Vec3 scale = object.LossyScale();
        m_IsFlattened = scale.x == 0 || scale.y == 0;
        m_ScaledAt = pose;
    }
    if (m_IsFlattened || !m_Rect) return false;
    const Rect& box = Box();
    // Touching an edge is not enough: on a screen 1080 wide, a box that ends at x = 0 or starts at
    // x = 1080 is off it.
    return glm::all(glm::greaterThan(box.Max(), Vec2())) && glm::all(glm::lessThan(box.min, ScreenRect().size));
}

std::vector<Ref<Button>> PressableButtons() {
    auto buttons = FindComponents<Button>();
    // The rays come last, as `ReachablePoint` may cast nine of them for one button.
    std::erase_if(buttons, [](const Ref<Button>& button) {
        const SceneObject& object = button->Object();
        return !button->Enabled() || !button->IsInteractable() || !IsShown(object) || !ReachablePoint(object);
    });
    return buttons;
}

}  // namespace engine
