#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class Painter;

/// Something that a canvas draws; one to an object. By itself it draws nothing, and can be an invisible press area.
///
///     Graphic: {color: "#FFFFFF", raycastTarget: true}
class Graphic : public UiComponent {
public:
    static void Describe(TypeInfo<Graphic>& type);

    Color GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    /// Whether it catches presses. Off by default: a control catches those on its own rectangle anyway.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool catches);

    /// Called before layouts look at the rectangle.
    virtual void FitRect() {}
    virtual void Paint(Painter&) {}

protected:
    Color m_Color = WHITE;
    bool m_RaycastTarget = false;
};

/// Draws the graphic of its object once more, behind it, in one colour.
///
///     Shadow: {color: "#23204660", distance: [0, -8]}
class Shadow final : public Component {
public:
    static void Describe(TypeInfo<Shadow>& type);

    Color GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    Vec2 Distance() const { return m_Distance; }
    void SetDistance(const Vec2& distance) { m_Distance = distance; }

private:
    Color m_Color = BLACK.WithAlpha(0.3f);
    Vec2 m_Distance{0, -6};
};

}  // namespace engine
