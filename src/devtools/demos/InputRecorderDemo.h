#pragma once

#include "core/controls/SimpleGameControls.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class RectTransform;
class SpriteRenderer;
struct PointerEvent;
}  // namespace engine

/// Something to record and play back: every touch leaves a fading marker, and there is a button to press and a thing to
/// drag. `gallery input-recorder`.
class InputRecorderDemo final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<InputRecorderDemo>& type);

private:
    void HandleCreate() override;
    void HandleDestroy() override;
    void Update() override;

    void AddPressFeedback(engine::Vec2 position);
    void AddMoveFeedback(engine::Vec2 position, engine::Vec2 delta);
    void AddReleaseFeedback(engine::Vec2 position);
    engine::SpriteRenderer& AddMarker(engine::Vec2 position);

    void DragElement(const engine::PointerEvent& event);
    void EndDrag(const engine::PointerEvent& event);
    /// Seeing the button give is all there is to it.
    void OnButtonClick() {}

    engine::Ref<engine::SpriteRenderer> m_PressFeedbackTemplate;
    engine::Ref<engine::Button> m_ButtonTest;
    engine::Ref<engine::RectTransform> m_DragElement;  ///< With an event trigger.
    engine::Vec3 m_DragInitialPosition;
    Tarnwell::Controls::SimpleGameControls m_Controls;
};
