/*
 * Shows input as it arrives: presses, moves and releases each stamp a marker that fades out and
 * destroys itself, and one element can be dragged and springs back. The handlers hang on the
 * static events of SimpleGameControls, while Update drives the control manager that the controls
 * are registered with. All three kinds of marker come from one template and differ only in tint or
 * size.
 */
#include "devtools/demos/InputRecorderDemo.h"

#include "core/controls/ControlManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventTrigger.h"

using engine::PointerEventType;
using engine::Vec2;
using engine::Vec3;
using Tarnwell::Controls::ControlManager;
using Tarnwell::Controls::SimpleGameControls;

namespace {

// Plain green and red, apart from the gameplay colours.
constexpr engine::Color PRESS_GREEN{0, 1, 0, 1};
constexpr engine::Color RELEASE_RED{1, 0, 0, 1};
constexpr float MOVE_MARKER_SCALE = 0.2f;
constexpr float FADE_SECONDS = 1;

// Lowers the alpha over one second, then destroys the whole object. With frames of 0.4 s the clock
// runs 0.6, 0.2, -0.2; the clamp turns the last into alpha 0, and the object goes one frame later.
engine::Routine FadeAway(engine::Ref<engine::SpriteRenderer> marker) {
    for (float clock = FADE_SECONDS; clock >= 0;) {
        clock -= engine::Time::Delta();
        // The colour is read afresh each frame because the press and release handlers tint the
        // marker after AddMarker has started the fade. Only the alpha is replaced.
        marker->SetColor(marker->GetColor().WithAlpha(engine::Clamp01(clock / FADE_SECONDS)));
        co_await engine::NextFrame();
    }
    engine::Destroy(marker->Object());
}

}  // namespace

void InputRecorderDemo::Describe(engine::TypeInfo<InputRecorderDemo>& type) {
    type.Field("m_PressFeedbackTemplate", &InputRecorderDemo::m_PressFeedbackTemplate);
    type.Field("m_ButtonTest", &InputRecorderDemo::m_ButtonTest);
    type.Field("m_DragElement", &InputRecorderDemo::m_DragElement);
}

void InputRecorderDemo::HandleCreate() {
    m_Controls.StartControls();
    SimpleGameControls::OnPress.Subscribe(this, &InputRecorderDemo::AddPressFeedback);
    SimpleGameControls::OnMove.Subscribe(this, &InputRecorderDemo::AddMoveFeedback);
    SimpleGameControls::OnRelease.Subscribe(this, &InputRecorderDemo::AddReleaseFeedback);
    m_ButtonTest->onClick.Subscribe(this, &InputRecorderDemo::OnButtonClick);

    const auto trigger = m_DragElement->GetComponent<engine::EventTrigger>();
    trigger->AddListener(PointerEventType::Drag, this, std::bind_front(&InputRecorderDemo::DragElement, this));
    trigger->AddListener(PointerEventType::EndDrag, this, std::bind_front(&InputRecorderDemo::EndDrag, this));
    // Remembered once, at creation, so every drag ends at the same place however far the element
    // was taken.
    m_DragInitialPosition = m_DragElement->Object().Position();
}

void InputRecorderDemo::HandleDestroy() {
    // The controls are stopped only if the manager still has them registered.
    if (ControlManager::Instance().IsRegistered(m_Controls)) m_Controls.StopControls();
}

void InputRecorderDemo::Update() {
    ControlManager::Instance().ManualUpdate();
}

void InputRecorderDemo::AddPressFeedback(Vec2 position) {
    AddMarker(position).SetColor(PRESS_GREEN);
}

void InputRecorderDemo::AddMoveFeedback(Vec2 position, Vec2 /*delta*/) {
    engine::SceneObject& marker = AddMarker(position).Object();
    // Relative to the template's own scale: a template of scale 2 leaves move marks of 0.4. Their
    // colour stays the template's.
    marker.SetLocalScale(marker.LocalScale() * MOVE_MARKER_SCALE);
}

void InputRecorderDemo::AddReleaseFeedback(Vec2 position) {
    AddMarker(position).SetColor(RELEASE_RED);
}

engine::SpriteRenderer& InputRecorderDemo::AddMarker(Vec2 position) {
    const Vec2 inWorld = engine::Camera::Main()->ScreenToWorldPoint({position, 0});
    auto& marker =
        engine::Instantiate(*m_PressFeedbackTemplate, {.position = Vec3(inWorld, 0), .rotation = engine::Quat()});
    StartRoutine(FadeAway(marker));
    return marker;
}

void InputRecorderDemo::DragElement(const engine::PointerEvent& event) {
    // The pointer position is used as it comes, without the camera conversion that the markers
    // get. Z becomes 0 until EndDrag restores the stored position.
    m_DragElement->Object().SetPosition({event.position, 0});
}

void InputRecorderDemo::EndDrag(const engine::PointerEvent&) {
    m_DragElement->Object().SetPosition(m_DragInitialPosition);
}
