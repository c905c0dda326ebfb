/*
 * Sizes and places rectangles in one recursive walk over an object tree. On the way down, a group
 * collects its active children and sizes them against its padded rectangle; after they have been
 * laid out in turn, it measures them, may take their size, and moves them. The base class fixes
 * this order, while the linear and grid kinds supply the arithmetic. The list collected on the way
 * down is used again on the way up, so sizing has to come before placing within a pass.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiNode.h"

namespace engine {
namespace {

/// `parent` is empty for the object at which the pass starts.
void LayOut(SceneObject& object, const Rect* parent, bool force) {
    const UiNode node(object);
    // Ends the walk for the whole branch below a disabled canvas. The starting object has no
    // parent here, so its own canvas is not asked.
    if (parent && node.canvas && !node.canvas->Enabled() && !force) return;

    // Catches up with what nothing announces, such as a new parent for an ancestor without a rectangle.
    if (node.rect && parent) node.rect->Follow(*parent);
    if (node.graphic) node.graphic->FitRect();
    if (node.layout) node.layout->SizeChildren();
    for (SceneObject* child : object.Children()) {
        // An object without a rectangle passes on the nearest one above it, so its children follow
        // that.
        if (child->ActiveSelf()) LayOut(*child, node.rect ? &node.rect->LocalRect() : parent, force);
    }
    // Comes after the recursion because a child group that fits its content has its final size
    // only then.
    if (node.layout) node.layout->PlaceChildren(force);
}

}  // namespace

void RebuildLayout(SceneObject& object) {
    LayOut(object, nullptr, true);
}

void UpdateLayout(SceneObject& object) {
    LayOut(object, nullptr, false);
}

void LayoutGroup::Describe(TypeInfo<LayoutGroup>& type) {
    type.Base<UiComponent>();
    type.Field("padding", &LayoutGroup::m_Padding);
    type.Field("align", &LayoutGroup::m_Align);
    type.Field("fit", &LayoutGroup::m_Fit);
}

// Clearing is enough to cause a placing: the record should hold one entry more than there are
// children, so an empty one never matches, even for a group without children.
void LayoutGroup::HandleEnable() {
    // Places the children afresh, even where an ancestor above the canvas was switched on.
    m_Arranged.clear();
    Object().MarkUiChanged();
}

void LayoutGroup::SizeChildren() {
    m_Children.clear();
    for (const SceneObject* child : Object().Children()) {
        if (!child->ActiveSelf()) continue;
        if (const UiNode node(*child); node.rect && !node.ignoresLayout) m_Children.push_back(node.rect);
    }
    // A child that followed an axis which in turn follows the children would grow without end.
    for (const int axis : {0, 1}) {
        if (!FitsAxis(m_Fit, axis)) continue;
        for (RectTransform* child : m_Children) {
            // A stretched child can have a negative size when its parent is smaller than its
            // insets, hence the floor of 0.
            if (child->GetAnchors().Stretches(axis)) child->SetFixedSize(axis, std::max(child->Size()[axis], 0.0f));
        }
    }
    Resize(m_Children, Room().size);
}

void LayoutGroup::PlaceChildren(bool force) {
    const Vec2 content = Measure(m_Children, Room().size);
    for (const int axis : {0, 1}) {
        // Content 300 high with a total padding of 60 makes the rectangle 360 high. The later
        // calls of Room() therefore see the new size, not the one measured against.
        if (FitsAxis(m_Fit, axis)) GetRect().SetFixedSize(axis, content[axis] + m_Padding.Total()[axis]);
    }

    // The extra entry is for the group's own rectangle. Instance ids reveal children that were
    // swapped or reordered while their number stayed the same.
    bool changed = force || m_Arranged.size() != m_Children.size() + 1;
    m_Arranged.resize(m_Children.size() + 1);
    for (std::size_t i = 0; i < m_Arranged.size(); ++i) {
        const RectTransform& rect = i < m_Children.size() ? *m_Children[i] : GetRect();
        const std::pair now(rect.InstanceId(), rect.LocalRect());
        // The exchange runs for each entry even once a change is known, so the record is complete
        // for the next pass.
        changed |= std::exchange(m_Arranged[i], now) != now;
    }
    if (changed) Arrange(m_Children, {m_Align.Place(content, Room()), content}, Room());
}

void LayoutGroup::PutCorner(RectTransform& child, const Vec2& bottomLeft) {
    SceneObject& object = child.Object();
    // The rectangle is relative to the object's position. With a left edge at -50, a corner wanted
    // at 20 puts the object at 70. Depth is kept.
    object.SetLocalPosition({bottomLeft - child.LocalRect().min, object.LocalPosition().z});
}

void LinearLayout::Describe(TypeInfo<LinearLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayout::m_Spacing);
    type.Field("expand", &LinearLayout::m_Expand);
}

void LinearLayout::Resize(Children children, const Vec2& room) {
    const int across = 1 - m_Axis;
    const auto count = static_cast<float>(children.size());
    for (RectTransform* child : children) {
        // Three children in a room of 320 with spacing 10 get (320 - 20) / 3 = 100 each.
        if (m_Expand) child->SetFixedSize(m_Axis, (room[m_Axis] - m_Spacing * (count - 1)) / count);

        Vec2 delta = child->SizeDelta();
        delta[across] = -GetPadding().Total()[across];
        // The comparison keeps a settled pass from writing the same delta again.
        if (child->GetAnchors().Stretches(across) && delta != child->SizeDelta()) child->SetSizeDelta(delta);
    }
}

Vec2 LinearLayout::Measure(Children children, const Vec2&) const {
    Vec2 size;
    for (const RectTransform* child : children) {
        // Gaps lie only between children: lengths 100 and 50 with spacing 20 measure 170.
        size[m_Axis] += child->Size()[m_Axis] + (child == children.front() ? 0 : m_Spacing);
        size[1 - m_Axis] = std::max(size[1 - m_Axis], child->Size()[1 - m_Axis]);
    }
    return size;
}

void LinearLayout::Arrange(Children children, const Rect& content, const Rect& room) {
    float travelled = 0;
    for (RectTransform* child : children) {
        Vec2 corner = m_Align.Place(child->Size(), room);
        // A column runs downward while y points up. From a top of 200, heights 50 and 30 with
        // spacing 10 get their bottoms at 150 and 110.
        corner[m_Axis] = m_Axis == 0 ? content.min.x + travelled : content.Max().y - travelled - child->Size().y;
        PutCorner(*child, corner);
        travelled += child->Size()[m_Axis] + m_Spacing;
    }
}

void GridLayout::Describe(TypeInfo<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayout::m_CellSize);
    type.Field("spacing", &GridLayout::m_Spacing);
    type.Field("columns", &GridLayout::m_Columns);
}

int GridLayout::Columns(Children children, const Vec2& room) const {
    // Columns need one gap fewer than their number, so a gap is added to the room: cells of 290
    // with spacing 20 in 910 give 930 / 310 = 3. The 0.01 keeps rounding from losing the last
    // column.
    const int fitting = FloorToInt((room.x + m_Spacing.x + 0.01f) / (m_CellSize.x + m_Spacing.x));
    return std::max(1, std::min(m_Columns > 0 ? m_Columns : fitting, static_cast<int>(children.size())));
}

void GridLayout::Resize(Children children, const Vec2&) {
    for (RectTransform* child : children) {
        for (const int axis : {0, 1}) child->SetFixedSize(axis, m_CellSize[axis]);
    }
}

Vec2 GridLayout::Measure(Children children, const Vec2& room) const {
    // Without this, no rows would give a height of minus one spacing.
    if (children.empty()) return {};
    const int columns = Columns(children, room);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    return Vec2(columns, rows) * (m_CellSize + m_Spacing) - m_Spacing;
}

void GridLayout::Arrange(Children children, const Rect& content, const Rect& room) {
    const int columns = Columns(children, room.size);
    const Vec2 first(content.min.x, content.Max().y - m_CellSize.y);
    for (int i = 0; i < std::ssize(children); ++i) {
        // With 3 columns, index 4 lands in the second column of the second row.
        PutCorner(*children[i], first + Vec2(i % columns, -(i / columns)) * (m_CellSize + m_Spacing));
    }
}

}  // namespace engine
