/*
 * Works out a rectangle from the parent's rectangle, the anchors, the pivot and the size delta.
 * The object's local position is what is stored; the anchored position is that less
 * `m_Place.origin`, so the origin and the local position have to move together. Setters of
 * anchors, pivot and size change their field and call `Refresh`, which ends in `Follow`. That
 * compares the new origin and rectangle with the old ones, marks the layout stale on a difference,
 * and hands a changed rectangle down to the descendants.
 */
#include "engine/ui/RectTransform.h"

#include <utility>

#include "engine/ui/UiNode.h"

namespace engine {
namespace {

// An object without a rectangle is looked through, down to the nearest descendants that have one.
// Below those it stops, since `Follow` goes on from there if their own rectangle changes.
void PassDown(const SceneObject& parent, const Rect& rect) {
    for (SceneObject* child : parent.Children()) {
        if (RectTransform* own = UiNode(*child).rect) {
            own->Follow(rect);
        } else {
            PassDown(*child, rect);
        }
    }
}

}  // namespace

void RectTransform::Describe(TypeInfo<RectTransform>& type) {
    type.Field("anchor", &RectTransform::m_Anchors);
    type.Shorthand("anchorMin", [](RectTransform& self, const Value& value) {
        // With no anchors yet, the other corner is taken as the parent's far one, so `anchorMin`
        // alone stretches up to (1, 1), and `anchorMax` alone from (0, 0).
        self.m_Anchors = {value.As<Vec2>(), self.m_Anchors ? self.m_Anchors->max : Vec2(1)};
    });
    type.Shorthand("anchorMax", [](RectTransform& self, const Value& value) {
        self.m_Anchors = {self.m_Anchors ? self.m_Anchors->min : Vec2(0), value.As<Vec2>()};
    });
    type.Field("pivot", &RectTransform::m_Pivot);
    type.Field("size", &RectTransform::m_SizeDelta);
    type.Field("position", &RectTransform::m_Place);
    type.Field("margin", &RectTransform::m_Margin);
    type.AfterLoad(&RectTransform::ApplyAuthored);
}

void RectTransform::ApplyAuthored() {
    // What was read is used up here, so a later load without a position or margin keeps the one in
    // force.
    Vec2 position = std::exchange(m_Place.authored, std::nullopt).value_or(AnchoredPosition());
    if (const auto margin = std::exchange(m_Margin, std::nullopt)) {
        // The margin is turned into a size delta, and a default anchor depends on that: an axis of
        // size 0 would stop stretching once it got its inset.
        Pin();
        for (const int axis : {0, 1}) {
            if (!m_Anchors->Stretches(axis)) continue;
            // With the pivot at 0.5, a left margin of 40 and a right one of 10 give a size delta
            // of -50 and move the position by 40 - 25 = 15.
            m_SizeDelta[axis] = -margin->Total()[axis];
            position[axis] += margin->min[axis] + m_SizeDelta[axis] * Pivot()[axis];
        }
    }
    // The origin may still be the old one here. `Refresh` then carries the anchored position over
    // to the new one.
    if (position != AnchoredPosition()) SetAnchoredPosition(position);
    Object().MarkUiChanged();
    Refresh();
}

Anchors RectTransform::GetAnchors() const {
    if (m_Anchors) return *m_Anchors;
    // A size of [600, 0] gives anchors of 0.5 to 0.5 across and 0 to 1 up.
    const Vec2 reach(m_SizeDelta.x == 0 ? 0.5f : 0, m_SizeDelta.y == 0 ? 0.5f : 0);
    return {0.5f - reach, 0.5f + reach};
}

Vec2 RectTransform::Pivot() const {
    if (m_Pivot) return *m_Pivot;
    const Anchors anchors = GetAnchors();
    // For top-stretch, (0, 1) to (1, 1), this gives (0.5, 1): the middle across and the top edge.
    return {anchors.max.x == 0 || anchors.min.x == 1 ? anchors.min.x : 0.5f,
            anchors.max.y == 0 || anchors.min.y == 1 ? anchors.min.y : 0.5f};
}

void RectTransform::Pin() {
    m_Pivot = Pivot();
    m_Anchors = GetAnchors();
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    // Without this, a default pivot would jump along with the anchors.
    Pin();
    if (min != m_Anchors->min || max != m_Anchors->max) Object().MarkUiChanged();
    m_Anchors = {min, max};
    Refresh();
}

void RectTransform::SetPivot(const Vec2& pivot) {
    if (pivot != Pivot()) Object().MarkUiChanged();
    m_Pivot = pivot;
    Refresh();
}

void RectTransform::SetSizeDelta(const Vec2& sizeDelta) {
    Pin();
    if (sizeDelta != m_SizeDelta) Object().MarkUiChanged();
    m_SizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetSize(const Vec2& size) {
    // Under a parent 1000 wide, a width of 600 is a delta of -400 with anchors 0 to 1, and of 600
    // with anchors that meet.
    SetSizeDelta(size - (AnchorMax() - AnchorMin()) * ParentRect().size);
}

void RectTransform::SetFixedSize(int axis, float size) {
    Pin();
    if (!m_Anchors->Stretches(axis) && m_SizeDelta[axis] == size) return;
    // The anchors meet at the point the origin was measured from, so the object stays where it is.
    m_Anchors->min[axis] = m_Anchors->max[axis] = Lerp(m_Anchors->min[axis], m_Anchors->max[axis], Pivot()[axis]);
    m_SizeDelta[axis] = size;
    Object().MarkUiChanged();
    Refresh();
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    SetAnchoredPosition3D({position, Object().LocalPosition().z});
}

void RectTransform::SetAnchoredPosition3D(const Vec3& position) {
    Object().SetLocalPosition(position + Vec3(m_Place.origin, 0));
}

void RectTransform::SetOffsets(const Vec2& min, const Vec2& max) {
    const Vec2 position = min + (max - min) * Pivot();
    SetSizeDelta(max - min);
    SetAnchoredPosition(position);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = m_Rect.min;
    const Vec2 max = m_Rect.Max();
    const auto at = [this](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    return {at(min.x, min.y), at(min.x, max.y), at(max.x, max.y), at(max.x, min.y)};
}

Rect RectTransform::WorldRect() const {
    Vec2 min(INFINITE);
    Vec2 max(-INFINITE);
    for (const Vec3& corner : WorldCorners()) {
        // A turned rectangle can have any of its corners outermost, so all four are taken in.
        min = glm::min(min, Vec2(corner));
        max = glm::max(max, Vec2(corner));
    }
    return Rect::FromCorners(min, max);
}

bool RectTransform::ContainsScreenPoint(const Vec2& point) const {
    // Solved in the plane, so that a scale of 0 along z does no harm and one along x or y catches nothing.
    const Mat4& toScreen = Object().LocalToWorld();
    const glm::mat2 axes(toScreen);
    if (glm::determinant(axes) == 0) return false;
    return m_Rect.Contains(glm::inverse(axes) * (point - Vec2(toScreen[3])));
}

void RectTransform::Follow(const Rect& parent) {
    if (const Vec2 origin = OriginIn(parent); origin != m_Place.origin) {
        // Read before the origin changes, as it is measured from it. If the origin goes from 0 to
        // 50, an anchored 20 stays 20 and the local position goes from 20 to 70.
        const Vec2 position = AnchoredPosition();
        m_Place.origin = origin;
        SetAnchoredPosition(position);
        Object().MarkUiChanged();
    }

    const Anchors anchors = GetAnchors();
    const Vec2 size = (anchors.max - anchors.min) * parent.size + m_SizeDelta;
    // The pivot is the zero point: 200 by 100 with a pivot of (0.5, 1) starts at (-100, -100). An
    // equal rectangle ends the way down here.
    if (const Rect rect{-size * Pivot(), size}; rect != m_Rect) {
        m_Rect = rect;
        Object().MarkUiChanged();
        PassDown(Object(), m_Rect);
    }
}

void RectTransform::HandleParentChanged(Keep keep) {
    // The origin is taken over beforehand, so `Follow` finds it unchanged and leaves the object in
    // place; its anchored position changes instead. Otherwise the anchored position is kept and
    // the object moves.
    if (keep == Keep::WorldPose) m_Place.origin = OriginIn(ParentRect());
    Object().MarkUiChanged();
    Refresh();
}

void RectTransform::Refresh() {
    Follow(ParentRect());
}

Rect RectTransform::ParentRect() const {
    for (Ref<SceneObject> parent = Object().Parent(); parent; parent = parent->Parent()) {
        if (const RectTransform* rect = UiNode(*parent).rect) return rect->m_Rect;
    }
    return {};
}

Vec2 RectTransform::OriginIn(const Rect& parent) const {
    const Anchors anchors = GetAnchors();
    return parent.min + parent.size * (anchors.min + (anchors.max - anchors.min) * Pivot());
}

RectTransform& UiComponent::GetRect() const {
    // Looked up at the first call and then kept. `Describe` requires a RectTransform, which is why
    // the result is used without a test.
    if (!m_RectTransform) m_RectTransform = GetComponent<RectTransform>();
    return *m_RectTransform;
}

}  // namespace engine
