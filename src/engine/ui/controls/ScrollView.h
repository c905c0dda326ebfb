#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"

namespace engine {

/// Lets a child that is larger than this rectangle be dragged, flung and wheeled. Give the object a `Mask` too.
///
///     ScrollView: {content: ./Content, horizontal: false, vertical: true}
class ScrollView : public UiComponent, public PointerHandler {
public:
    static void Describe(TypeInfo<ScrollView>& type);

    Ref<RectTransform> Content() const { return m_Content; }

    void StopMovement() { m_Velocity = {}; }

    bool Takes(PointerEventType type) const override;
    void HandleInitializeDrag(const PointerEvent&) override { StopMovement(); }
    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent&) override { m_IsDragging = false; }
    void HandleScroll(const PointerEvent& event) override;

protected:
    void HandleDisable() override;

private:
    void LateUpdate() override;
    Vec2 Position() const;
    void MoveTo(const Vec2& position);
    /// Where the content's pivot may rest.
    Rect Range() const;
    Vec2 Clamped(const Vec2& position) const;

    Ref<RectTransform> m_Content;
    bool m_Horizontal = false;
    bool m_Vertical = true;

    bool m_IsDragging = false;
    Vec2 m_Grip;      ///< The content's position from the finger.
    Vec2 m_Previous;  ///< Its position a frame ago, while dragged.
    Vec2 m_Velocity;  ///< Units per real second.
};

}  // namespace engine
