#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Spacing.h"

namespace engine {

/// Gives its object a rectangle that follows the rectangle of the nearest ancestor that has one. The object's local
/// position is the pivot, so moving or tweening the object moves the rectangle.
///
///     RectTransform: {anchor: top-left, position: [40, -40], size: [130, 130]}
///     RectTransform: {size: [600, 200]}     # centred; without an `anchor`, an axis with no size fills the parent
///     RectTransform: {anchor: top-stretch, size: [0, 200], margin: [40, 0]}
///
/// `pivot` defaults to the anchored edge, else the middle. `margin` insets the axes that stretch. `anchorMin` and
/// `anchorMax` give any other anchors. Every UI component brings a RectTransform along.
///
/// A change to anything but the position marks the object's layout stale (`SceneObject::MarkUiChanged`): the
/// canvas is laid out only then.
class RectTransform final : public Component {
public:
    static void Describe(TypeInfo<RectTransform>& type);

    // Changing the anchors, the pivot or the size keeps the anchored position.

    Anchors GetAnchors() const;
    Vec2 AnchorMin() const { return GetAnchors().min; }
    Vec2 AnchorMax() const { return GetAnchors().max; }
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetAnchorMin(const Vec2& min) { SetAnchors(min, AnchorMax()); }
    void SetAnchorMax(const Vec2& max) { SetAnchors(AnchorMin(), max); }

    Vec2 Pivot() const;
    void SetPivot(const Vec2& pivot);

    /// How much larger the rectangle is than the span between its anchors.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(const Vec2& sizeDelta);
    Vec2 Size() const { return m_Rect.size; }
    void SetSize(const Vec2& size);
    /// Sets the width (axis 0) or the height, and stops that axis from stretching.
    void SetFixedSize(int axis, float size);

    /// The pivot, measured from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - m_Place.origin; }
    void SetAnchoredPosition(const Vec2& position);
    Vec3 AnchoredPosition3D() const { return {AnchoredPosition(), Object().LocalPosition().z}; }
    void SetAnchoredPosition3D(const Vec3& position);

    /// The bottom left corner from the minimum anchor, and the top right one from the maximum anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_SizeDelta * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsets(const Vec2& min, const Vec2& max);
    void SetOffsetMin(const Vec2& min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(const Vec2& max) { SetOffsets(OffsetMin(), max); }

    /// In the object's own space.
    const Rect& LocalRect() const { return m_Rect; }
    /// Bottom left, top left, top right, bottom right. On an overlay canvas, world space is screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around the world corners.
    Rect WorldRect() const;
    /// For a rectangle on an overlay canvas.
    bool ContainsScreenPoint(const Vec2& point) const;

    /// Takes up a parent's rectangle. This happens by itself.
    void Follow(const Rect& parent);

private:
    struct Place {
        Vec2 origin;                   ///< The point of the parent that the anchored position is measured from.
        std::optional<Vec2> authored;  ///< An anchored position that is read and not yet applied.

        static Place FromContent(const Value& value) { return {.authored = value.As<Vec2>()}; }
    };

    void HandleCreate() override { Refresh(); }
    void HandleParentChanged(Keep keep) override;
    void ApplyAuthored();
    /// Settles the defaults that depend on other fields, before one of those changes.
    void Pin();
    void Refresh();
    Rect ParentRect() const;
    Vec2 OriginIn(const Rect& parent) const;

    std::optional<Anchors> m_Anchors;
    std::optional<Vec2> m_Pivot;
    Vec2 m_SizeDelta;
    Place m_Place;
    std::optional<Padding> m_Margin;  ///< Read and not yet applied.
    Rect m_Rect;
};

/// A component that lives on a rectangle.
class UiComponent : public Component {
public:
    static void Describe(TypeInfo<UiComponent>& type) { type.Requires<RectTransform>(); }

    RectTransform& GetRect() const;

private:
    mutable Ref<RectTransform> m_RectTransform;
};

}  // namespace engine
