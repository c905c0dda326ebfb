/*
 * Shifts a button's body and its further elements while the button is held, and hides the shadow
 * meanwhile. HandleCreate checks the parts and finds or adds the trigger; Start records the
 * resting places and then subscribes to it. Both events end in SetPressed, which works from the
 * recorded places, so repeated presses do not add up.
 */
#include "presentation/buttons/PerspectiveButton.h"

#include "engine/ui/Image.h"

namespace Tarnwell::Widgets {

void PerspectiveButton::Describe(engine::TypeInfo<PerspectiveButton>& type) {
    type.Field("m_Body", &PerspectiveButton::m_Body);
    type.Field("m_Background", &PerspectiveButton::m_Background);
    type.Field("m_ShadowFill", &PerspectiveButton::m_ShadowFill);
    type.Field("m_Shadow", &PerspectiveButton::m_Shadow);
    type.Field("m_Height", &PerspectiveButton::m_Height);
    type.Field("m_Elements", &PerspectiveButton::m_Elements);
}

void PerspectiveButton::HandleCreate() {
    if (!m_Body || !m_Background || !m_Shadow) return engine::DestroyComponent(this);

    m_Trigger = GetComponent<ButtonEventTrigger>();
    if (!m_Trigger) m_Trigger = AddTrigger();
    // A height that is already set wins. A shadow distance of y = -6 gives -6, so a press lowers
    // the body's y by 6.
    if (m_Height == 0) m_Height = m_Shadow->Distance().y;
}

void PerspectiveButton::Start() {
    // The trigger is empty when HandleCreate left early for want of a part.
    if (!m_Trigger) return;
    if (m_ShadowFill) {
        m_ShadowFill->SetColor(m_Shadow->GetColor());
        m_ShadowFill->GetRect().SetFixedSize(1, std::abs(m_Height));
        // Half the height centres the block between the two positions: a height of -6 gives a
        // block 6 high at y = -3.
        m_ShadowFill->Object().SetLocalPosition({0, m_Height / 2, 0});
    }
    m_BodyStartPos = m_Body->Object().LocalPosition();
    for (const auto& element : m_Elements) m_ElementsStartPos.emplace_back(element->Object().LocalPosition());

    // Only now are there places to come back to.
    m_Trigger->Down.Subscribe(this, &PerspectiveButton::Down);
    m_Trigger->Released.Subscribe(this, &PerspectiveButton::Released);
}

void PerspectiveButton::SetPressed(bool pressed) {
    const float height = pressed ? m_Height : 0;
    m_Shadow->SetEnabled(!pressed);
    if (m_ShadowFill) m_ShadowFill->SetEnabled(!pressed);
    m_Body->Object().SetLocalPosition({m_BodyStartPos.x, m_BodyStartPos.y + height, 0});
    SetStartElementsPos(height);
}

void PerspectiveButton::SetStartElementsPos(float height) {
    // Counting the recorded places makes a call before Start do nothing.
    for (size_t i = 0; i < m_ElementsStartPos.size(); ++i) {
        m_Elements[i]->Object().SetLocalPosition({m_ElementsStartPos[i].x, m_ElementsStartPos[i].y + height, 0});
    }
}

}  // namespace Tarnwell::Widgets

namespace Brackenmill::UI::WidgetsButton {

// Each key fills a member inherited from the base, so the code above serves both classes.
void PerspectiveButton::Describe(engine::TypeInfo<PerspectiveButton>& type) {
    type.Field("body", &PerspectiveButton::m_Body);
    type.Field("background", &PerspectiveButton::m_Background);
    type.Field("shadowFill", &PerspectiveButton::m_ShadowFill);
    type.Field("shadow", &PerspectiveButton::m_Shadow);
    type.Field("height", &PerspectiveButton::m_Height);
    type.Field("elements", &PerspectiveButton::m_Elements);
}

}  // namespace Brackenmill::UI::WidgetsButton
