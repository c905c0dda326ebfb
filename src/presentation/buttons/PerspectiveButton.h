#pragma once

#include <vector>

#include "presentation/buttons/ButtonEventTrigger.h"

namespace engine {
class Image;
class Shadow;
}  // namespace engine

namespace Tarnwell::Widgets {

/// Sinks a button's body onto its drop shadow while it is held. Without a body, a background or a shadow it removes
/// itself.
///
///     PerspectiveButton: {m_Body: ./Body, m_Background: ./Body, m_Shadow: ./Body}
class PerspectiveButton : public engine::Component {
public:
    static void Describe(engine::TypeInfo<PerspectiveButton>& type);

    void Down() { SetPressed(true); }
    void Released() { SetPressed(false); }
    /// Puts the further elements that far above their places.
    void SetStartElementsPos(float height);

protected:
    virtual ButtonEventTrigger& AddTrigger() { return Object().AddComponent<ButtonEventTrigger>(); }

    engine::Ref<engine::RectTransform> m_Body;
    engine::Ref<engine::Image> m_Background;
    engine::Ref<engine::Image> m_ShadowFill;  ///< Optional: a block that gives the shadow its thickness.
    engine::Ref<engine::Shadow> m_Shadow;
    float m_Height = 0;  ///< How far the body moves; 0 takes the shadow's vertical distance.
    std::vector<engine::Ref<engine::RectTransform>> m_Elements;  ///< They move with the body.

private:
    void HandleCreate() override;
    void Start() override;
    void SetPressed(bool pressed);

    engine::Vec2 m_BodyStartPos;
    std::vector<engine::Vec2> m_ElementsStartPos;
    engine::Ref<ButtonEventTrigger> m_Trigger;
};

}  // namespace Tarnwell::Widgets

namespace Brackenmill::UI::WidgetsButton {

/// The same, under the names of the older template.
///
///     Brackenmill.PerspectiveButton: {body: ./Body, background: ./Body, shadow: ./Body}
class PerspectiveButton final : public Tarnwell::Widgets::PerspectiveButton {
public:
    static void Describe(engine::TypeInfo<PerspectiveButton>& type);

private:
    ButtonEventTrigger& AddTrigger() override { return Object().AddComponent<ButtonEventTrigger>(); }
};

}  // namespace Brackenmill::UI::WidgetsButton
