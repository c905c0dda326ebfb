/*
 * Follows each finger from press to lift and turns what changes into calls on the handlers of
 * scene objects. `ProcessInput` drops the pointers lifted in its last run, moves the held ones
 * through `Hover`, `Pull` and `Lift`, starts new ones with `Press`, and then deals with the wheel.
 * Each step asks `Raycast` what lies under the point, and that reads a list of targets kept by
 * each canvas. Handlers may change the scene between calls, so objects are held as `Ref` and their
 * handlers are looked up anew for each event.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/host/System.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiNode.h"

namespace engine {
namespace {

using enum PointerEventType;

/// Of the screen's shorter side: a finger that strays less than this is still tapping.
constexpr float DRAG_THRESHOLD = 0.015f;

/// In drawing order. Pose and size are left for each press to test.
void CollectTargets(SceneObject& object, const UiNode& node, std::vector<PressTarget>& targets) {
    // Takes out the whole branch, not just this object.
    if (node.group && !node.group->BlocksRaycasts()) return;
    const bool catches = node.handlesPointer || (node.graphic && node.graphic->RaycastTarget());
    const std::size_t index = targets.size();
    // A mask is listed even if it catches nothing, since `CollectHits` needs it to skip what it
    // hides. The index is kept rather than a reference, as the vector may grow below.
    if (catches || node.mask) targets.push_back({&object, node.rect, catches, node.mask != nullptr, 0});

    for (SceneObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        const UiNode childNode(*child);
        if (childNode.canvas && (!childNode.canvas->Enabled() || childNode.canvas->HasSortOrder())) continue;
        CollectTargets(*child, childNode, targets);
    }
    // One past the last descendant: a mask at index 2 with three targets beneath it gets 6.
    if (catches || node.mask) targets[index].end = static_cast<std::uint32_t>(targets.size());
}

/// Appends in drawing order.
void CollectHits(std::span<const PressTarget> targets, const Vec2& point, std::vector<Ref<SceneObject>>& hits) {
    for (std::size_t i = 0; i < targets.size();) {
        const PressTarget& target = targets[i];
        const bool isInside = target.rect && target.rect->ContainsScreenPoint(point);
        if (target.catches && isInside) hits.emplace_back(*target.object);
        // Outside a mask the walk jumps over all its descendants, even those whose own rectangle
        // holds the point.
        i = target.clips && !isInside ? target.end : i + 1;
    }
}

// Starts at the object itself, and one enabled group that does not block is enough.
// `CollectTargets` begins at the canvas and would miss the groups above it.
bool LetsPressesThrough(const SceneObject& object) {
    // A search by type over every parent, counted as `GetComponentsInParent` counts, without its vector.
    bool through = false;
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        for (Component* component : above->Components()) {
            ++detail::g_ComponentsLookedAt;
            const auto* group = detail::ComponentAs<CanvasGroup>(*component);
            through |= group && group->Enabled() && !group->BlocksRaycasts();
        }
    }
    return through;
}

std::vector<Ref<PointerHandler>> HandlersOn(const SceneObject& object, PointerEventType type) {
    std::vector<Ref<PointerHandler>> handlers;
    for (Component* component : object.Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component);
        if (handler && component->IsActiveAndEnabled() && handler->Takes(type)) handlers.emplace_back(handler);
    }
    return handlers;
}

void Send(Ref<SceneObject> object, PointerEventType type, const PointerEvent& event) {
    // In the order of `PointerEventType`.
    static constexpr std::array METHODS{
        &PointerHandler::HandlePointerEnter, &PointerHandler::HandlePointerExit,  &PointerHandler::HandlePointerDown,
        &PointerHandler::HandlePointerUp,    &PointerHandler::HandlePointerClick, &PointerHandler::HandleInitializeDrag,
        &PointerHandler::HandleBeginDrag,    &PointerHandler::HandleDrag,         &PointerHandler::HandleEndDrag,
        &PointerHandler::HandleScroll,       &PointerHandler::HandleMove};
    if (!object) return;
    // `at` throws if a new event type has no entry in the table.
    const auto method = METHODS.at(static_cast<std::size_t>(type));
    for (const Ref<PointerHandler>& handler : HandlersOn(*object, type)) {
        // The list was made before the first call, so a handler may be gone by its turn.
        if (handler) log::Guard("a pointer handler", [&] { ((*handler).*method)(event); });
    }
}

}  // namespace

EventSystem& EventSystem::Instance() {
    return System<EventSystem>();
}

EventSystem* EventSystem::Current() {
    return Instance().m_Enabled ? &Instance() : nullptr;
}

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(const Vec2& point) const {
    std::vector<Ref<SceneObject>> hits;
    // Canvases in the world take no presses.
    System<Canvases>().InDrawOrder(m_Canvases, CanvasMode::Overlay);
    for (const Canvas* canvas : m_Canvases) {
        if (LetsPressesThrough(canvas->Object())) continue;
        // Found again only when something under the canvas has changed; most frames nothing has.
        std::vector<PressTarget>& targets = canvas->PressTargets();
        if (canvas->Object().TakeUiChange(UiPass::Hits)) {
            targets.clear();
            CollectTargets(canvas->Object(), UiNode(canvas->Object()), targets);
        }
        CollectHits(targets, point, hits);
    }
    // Canvases and targets were added in drawing order, so the last one drawn is the frontmost.
    std::ranges::reverse(hits);
    return hits;
}

Ref<SceneObject> EventSystem::Raycast(const Vec2& point) const {
    const auto hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUi(std::optional<int> pointerId) const {
    return std::ranges::any_of(m_Pointers, [&](const Pointer& pointer) {
        // Without an id, each pointer is compared with its own and so matches.
        return pointer.isOverUi && pointer.event.pointerId == pointerId.value_or(pointer.event.pointerId);
    });
}

bool EventSystem::IsPressed(SceneObject& object) const {
    return std::ranges::any_of(m_Pointers, [&](const Pointer& pointer) { return pointer.pressed.Get() == &object; });
}

// Ends empty when no ancestor takes the event, and `Send` ignores an empty object.
Ref<SceneObject> EventSystem::FindHandler(Ref<SceneObject> start, PointerEventType type) {
    while (start && HandlersOn(*start, type).empty()) start = start->Parent();
    return start;
}

Ref<SceneObject> EventSystem::SendUpwards(Ref<SceneObject> start, PointerEventType type, const PointerEvent& event) {
    const Ref<SceneObject> target = FindHandler(start, type);
    Send(target, type, event);
    return target;
}

void EventSystem::ProcessInput() {
    // A lifted pointer stays until the next run, so `IsPointerOverUi` still answers for the frame
    // of the lift.
    std::erase_if(m_Pointers, [](const Pointer& pointer) { return pointer.isLifted; });

    const auto touches = Input::Touches();
    for (Pointer& pointer : m_Pointers) {
        const auto touch = std::ranges::find(touches, pointer.event.pointerId, &Touch::fingerId);
        // `Began` on a known finger means its id is in use for a new press. The old press ends
        // without a click, and the loop below starts the new one.
        if (!m_Enabled || touch == touches.end() || touch->phase == TouchPhase::Began) {
            Lift(pointer, false);
            continue;
        }
        // Has to be taken before the position is overwritten.
        pointer.event.delta = touch->position - pointer.event.position;
        pointer.event.position = touch->position;
        Hover(pointer, Raycast(touch->position));
        if (pointer.event.delta != Vec2()) Pull(pointer);
        if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
            // A cancelled touch still sends `Up`, but no `Click`.
            Lift(pointer, touch->phase == TouchPhase::Ended);
        }
    }

    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Began || !m_Enabled) continue;
        m_Pointers.push_back({.event = {touch.fingerId, touch.position, {}, touch.position}});
        Press(m_Pointers.back());
    }

    if (m_Enabled && Input::MouseWheel() != 0) {
        const Ref<SceneObject> hit = Raycast(Input::MousePosition());
        SendUpwards(hit, Scroll, {.position = Input::MousePosition(), .delta = {0, Input::MouseWheel()}, .hit = hit});
    }
}

void EventSystem::Hover(Pointer& pointer, Ref<SceneObject> hit) {
    if (!pointer.isLifted) pointer.isOverUi = static_cast<bool>(hit);
    pointer.event.hit = hit;

    std::vector<Ref<SceneObject>> under;
    for (; hit; hit = hit->Parent()) under.push_back(hit);
    // Stored before any handler runs. When a finger slides from one button to another on the same
    // panel, the first gets `Exit` and the second `Enter`, while the panel, found in both lists,
    // gets neither.
    const auto before = std::exchange(pointer.entered, under);
    for (const auto& object : before) {
        if (std::ranges::find(under, object) == under.end()) Send(object, Exit, pointer.event);
    }
    for (const auto& object : under) {
        if (std::ranges::find(before, object) == before.end()) Send(object, Enter, pointer.event);
    }
}

void EventSystem::Press(Pointer& pointer) {
    Hover(pointer, Raycast(pointer.event.position));
    const Ref<SceneObject> hit = pointer.event.hit;
    // Three separate searches, as they may end on different objects: on a button in a scrolling
    // list, the button is pressed and the list is dragged.
    pointer.pressed = FindHandler(hit, Down);
    pointer.clickable = FindHandler(hit, Click);
    pointer.draggable = FindHandler(hit, Drag);
    // Set before `Down` is sent, so a handler that calls `SetSelected` has the last word.
    m_Selected = pointer.pressed;

    Send(pointer.pressed, Down, pointer.event);
    Send(pointer.draggable, InitializeDrag, pointer.event);
}

void EventSystem::Pull(Pointer& pointer) {
    if (!pointer.draggable) return;
    if (!pointer.isDragging) {
        const bool dragsItself = pointer.draggable == pointer.pressed;
        // On a screen of 1920 by 1080 this is 16.2 pixels. An object that was itself pressed skips
        // the test and drags from the first movement.
        const float threshold = DRAG_THRESHOLD * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
        if (!dragsItself && glm::distance(pointer.event.position, pointer.event.pressPosition) < threshold) return;

        pointer.isDragging = true;
        if (!dragsItself) {
            // The list around a button has taken the finger over.
            Send(pointer.pressed, Up, pointer.event);
            // Emptied so that `Lift` sends neither a second `Up` nor a `Click` to the button.
            pointer.pressed = pointer.clickable = nullptr;
        }
        Send(pointer.draggable, BeginDrag, pointer.event);
    }
    Send(pointer.draggable, Drag, pointer.event);
}

void EventSystem::Lift(Pointer& pointer, bool mayClick) {
    // Set first, so that the `Hover` at the end leaves `isOverUi` as it was.
    pointer.isLifted = true;
    // Decided before `Up` is sent, as its handlers may change the scene. The finger has to end
    // over the object it would have clicked at the start; if both are empty, `Send` does nothing.
    const bool clicks = mayClick && pointer.clickable == FindHandler(pointer.event.hit, Click);
    Send(pointer.pressed, Up, pointer.event);
    if (clicks) Send(pointer.clickable, Click, pointer.event);
    if (pointer.isDragging) Send(pointer.draggable, EndDrag, pointer.event);
    // Sends `Exit` to everything the pointer had entered, after all its other events.
    Hover(pointer, nullptr);
}

}  // namespace engine
