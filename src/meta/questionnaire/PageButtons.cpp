/*
 * Sets the title, look and clickability of the questionnaire's buttons, and keeps the choice of an
 * answer exclusive. A pick travels through a static event: the answer buttons that hear it fall
 * back to the unchosen look, and the picked one then takes the chosen look.
 */
#include "meta/questionnaire/PageButtons.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/questionnaire/QuizzUXManager.h"

namespace sablewing::QXJ {

void ButtonStatus::Describe(engine::TypeInfo<ButtonStatus>& type) {
    type.Field("m_Button", &ButtonStatus::m_Button);
    type.Field("m_NoActiveContainer", &ButtonStatus::m_NoActiveContainer);
    type.Field("m_ActiveContainer", &ButtonStatus::m_ActiveContainer);
}

void ButtonStatus::SetStatus(Status status, bool interactable) {
    m_ActiveContainer->SetActive(status == Status::Active);
    m_NoActiveContainer->SetActive(status == Status::NoActive);
    m_Button->SetInteractable(interactable);
}

void ButtonDisplay::Describe(engine::TypeInfo<ButtonDisplay>& type) {
    type.Field("m_Titles", &ButtonDisplay::m_Titles);
}

void ButtonDisplay::SetTitle(const std::string& title) {
    for (const auto& label : m_Titles) label->SetText(title);
}

void ButtonFlow::Describe(engine::TypeInfo<ButtonFlow>& type) {
    type.Field("m_ButtonDisplay", &ButtonFlow::m_ButtonDisplay);
    type.Field("m_ButtonStatus", &ButtonFlow::m_ButtonStatus);
}

void ButtonFlow::Initialization(const std::string& title, bool active) {
    m_ButtonDisplay->SetTitle(title);
    // Look and clickability go together here, so a footer button that looks inactive cannot be
    // clicked.
    m_ButtonStatus->Initialization(active, active);
}

void ButtonAnswer::Describe(engine::TypeInfo<ButtonAnswer>& type) {
    type.Field("m_Answer", &ButtonAnswer::m_Answer);
    type.Operation("Select", &ButtonAnswer::Select);
}

void ButtonAnswer::HandleCreate() {
    m_ButtonStatus = GetComponent<ButtonStatus>();
    OnAnswerSelected.Subscribe(this, &ButtonAnswer::Deselect);
}

void ButtonAnswer::Select() {
    // This button hears the event too and deselects itself, so the chosen look has to be set
    // afterwards. It then stays unclickable until another answer deselects it.
    OnAnswerSelected.Raise(m_Answer->Text());
    m_ButtonStatus->SetStatusToActive(false);
    QuizzUXManager::ButtonClicked();
}

}  // namespace sablewing::QXJ
