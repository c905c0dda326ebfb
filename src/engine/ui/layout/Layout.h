#pragma once

#include <span>

#include "engine/ui/RectTransform.h"

namespace engine {

/// Places the active children that have a rectangle. It does so late in the frame, and only when they or its own size
/// have changed, so a child can be tweened meanwhile. Disabled, it leaves them where they are.
///
/// All take `padding`, `align` and `fit` (Width, Height or Both: the rectangle takes the size of its content).
class LayoutGroup : public UiComponent {
public:
    static void Describe(TypeInfo<LayoutGroup>& type);

    const Padding& GetPadding() const { return m_Padding; }

    // The two halves of a layout pass; the children are laid out between them.
    void SizeChildren();
    void PlaceChildren(bool force);

protected:
    using Children = std::span<RectTransform* const>;

    virtual void Resize(Children children, const Vec2& room) = 0;
    virtual Vec2 Measure(Children children, const Vec2& room) const = 0;
    /// `content` is the measured size, aligned in the padded rectangle.
    virtual void Arrange(Children children, const Rect& content, const Rect& room) = 0;

    static void PutCorner(RectTransform& child, const Vec2& bottomLeft);

    Alignment m_Align;

private:
    void HandleEnable() override;
    Rect Room() const { return m_Padding.Inset(GetRect().LocalRect()); }

    Padding m_Padding;
    Fit m_Fit = Fit::None;
    std::vector<RectTransform*> m_Children;        ///< Valid during one pass.
    std::vector<std::pair<int, Rect>> m_Arranged;  ///< The rectangles, by instance id, as of the last placing.
};

/// A row or a column. A child with no size across it fills it across; with `expand`, all share its length equally.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(TypeInfo<LinearLayout>& type);

    float Spacing() const { return m_Spacing; }

protected:
    explicit LinearLayout(int axis) : m_Axis(axis) {}

private:
    void Resize(Children children, const Vec2& room) override;
    Vec2 Measure(Children children, const Vec2& room) const override;
    void Arrange(Children children, const Rect& content, const Rect& room) override;

    int m_Axis;
    float m_Spacing = 0;
    bool m_Expand = false;
};

/// Left to right: `HorizontalLayout: {spacing: 20, align: center}`.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// Top to bottom: `VerticalLayout: {spacing: 20, padding: 30, align: top, fit: Height}`.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Rows of equal cells, from the top left: `GridLayout: {cellSize: [290, 280], spacing: 20, columns: 3}`.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(TypeInfo<GridLayout>& type);

private:
    void Resize(Children children, const Vec2& room) override;
    Vec2 Measure(Children children, const Vec2& room) const override;
    void Arrange(Children children, const Rect& content, const Rect& room) override;
    int Columns(Children children, const Vec2& room) const;

    Vec2 m_CellSize{100};
    Vec2 m_Spacing;
    int m_Columns = 0;  ///< 0 for as many as fit.
};

/// Keeps its object out of the parent's layout.
class IgnoreLayout final : public Component {};

/// Lays out an object and all under it now, instead of late in the frame.
void RebuildLayout(SceneObject& object);
/// The pass of every frame: it moves nothing unless something has changed.
void UpdateLayout(SceneObject& object);

}  // namespace engine
