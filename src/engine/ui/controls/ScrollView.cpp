/*
 * Scrolls by changing the content's local position. While a drag lasts, the handlers place the
 * content under the finger and `LateUpdate` just measures its speed. Afterwards `LateUpdate`
 * spends that speed as a fling, or springs the content back if it lies past an end. The range is
 * worked out afresh from the rectangles at each use, so content that changes size settles by
 * itself.
 */
#include "engine/ui/controls/ScrollView.h"

namespace engine {
namespace {

constexpr float WHEEL_STEP = 140;        ///< Units for a notch.
constexpr float SPEED_KEPT = 0.08f;      ///< Of a fling, after a second.
constexpr float STOP_SPEED = 4;          ///< Units per second.
constexpr float RETURN_SECONDS = 0.08f;  ///< Smoothing time of the spring at the ends.
constexpr float MAX_OVERPULL = 240;      ///< Units.

}  // namespace

void ScrollView::Describe(TypeInfo<ScrollView>& type) {
    type.Base<UiComponent>();
    type.Field("content", &ScrollView::m_Content);
    type.Field("horizontal", &ScrollView::m_Horizontal);
    type.Field("vertical", &ScrollView::m_Vertical);
}

bool ScrollView::Takes(PointerEventType type) const {
    // Refusing events without content lets the handlers use `m_Content` unchecked.
    return m_Content && (IsDragEvent(type) || type == PointerEventType::Scroll);
}

Vec2 ScrollView::Position() const {
    return Vec2(m_Content->Object().LocalPosition());
}

void ScrollView::MoveTo(const Vec2& position) {
    Vec3 moved = m_Content->Object().LocalPosition();
    if (m_Horizontal) moved.x = position.x;
    if (m_Vertical) moved.y = position.y;
    m_Content->Object().SetLocalPosition(moved);
}

Rect ScrollView::Range() const {
    const Rect& view = m_Content->Object().Parent()->GetComponentInParent<RectTransform>()->LocalRect();
    const Rect& content = m_Content->LocalRect();
    // Content that is smaller than the view rests at its pivot's side.
    const Vec2 slack = glm::max(view.size - content.size, 0.0f) * m_Content->Pivot();
    const Vec2 travel = glm::max(content.size - view.size, 0.0f);
    // A view from -200 to 200 and content 1000 high with its pivot at the top (`content.min`
    // -1000) give a travel of 600 and a range from 200 to 800. At 200 the top edges meet, at 800
    // the bottom ones.
    return {view.min - content.min + slack - travel, travel};
}

Vec2 ScrollView::Clamped(const Vec2& position) const {
    const Rect range = Range();
    return glm::clamp(position, range.min, range.Max());
}

void ScrollView::HandleBeginDrag(const PointerEvent& event) {
    m_IsDragging = true;
    m_Previous = Position();
    // Taking off the delta grips the content where the finger was before this event, so the
    // movement that began the drag still counts.
    m_Grip = Position() - Vec2(Object().InverseTransformPoint({event.position - event.delta, 0}));
}

void ScrollView::HandleDrag(const PointerEvent& event) {
    if (!m_IsDragging) return;
    const Vec2 wanted = m_Grip + Vec2(Object().InverseTransformPoint({event.position, 0}));
    const Vec2 beyond = (wanted - Clamped(wanted)) * 0.5f;
    // Past an end the content follows at half the pull and ever less, never reaching
    // `MAX_OVERPULL`. A pull of 480 is halved to 240, then 240 / (1 + 1) = 120.
    MoveTo(Clamped(wanted) + beyond / (1.0f + glm::abs(beyond) / MAX_OVERPULL));
}

void ScrollView::HandleScroll(const PointerEvent& event) {
    StopMovement();
    // The wheel moves y where vertical scrolling is on, otherwise x. `MoveTo` drops the axis that
    // is off.
    MoveTo(Clamped(Position() + Vec2(m_Vertical ? 0 : 1, -1) * (event.delta.y * WHEEL_STEP)));
}

void ScrollView::HandleDisable() {
    m_IsDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float delta = Time::UnscaledDelta();
    // The delta is a divisor below.
    if (!m_Content || delta <= 0) return;

    Vec2 position = Position();
    if (m_IsDragging) {
        // Blends over several frames: at 60 frames per second the newest counts for a third. A
        // finger that rests before lifting thus lets the speed fade, and no fling follows.
        m_Velocity = Lerp(m_Velocity, (position - m_Previous) / delta, delta * 20);
        m_Previous = position;
        return;
    }

    const Vec2 rest = Clamped(position);
    for (const int axis : {0, 1}) {
        float& speed = m_Velocity[axis];
        if (std::abs(position[axis] - rest[axis]) > 0.1f) {
            // The spring takes over the fling's speed and updates it, so running past an end has
            // no jolt.
            position[axis] = SmoothDamp(position[axis], rest[axis], speed, RETURN_SECONDS, delta);
        } else {
            // The power makes the slowing independent of the frame rate: 1000 falls to about 283
            // after half a second and to 80 after one.
            speed = std::abs(speed) < STOP_SPEED ? 0 : speed * std::pow(SPEED_KEPT, delta);
            position[axis] += speed * delta;
        }
    }
    if (position != Position()) MoveTo(position);
}

}  // namespace engine
