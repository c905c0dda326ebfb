/*
 * Runs the body of a page: it shows the question, makes a button for each answer and remembers the
 * last one picked. What it reports as its answer depends on its type.
 */
#include "meta/questionnaire/PageComponent.h"

#include "engine/ui/Label.h"
#include "meta/questionnaire/PageButtons.h"
#include "meta/questionnaire/QuizzUXManager.h"

namespace sablewing::QXJ {

void PageComponent::Describe(engine::TypeInfo<PageComponent>& type) {
    type.Field("m_Question", &PageComponent::m_Question);
    type.Field("m_ButtonAnswerTemplate", &PageComponent::m_ButtonAnswerTemplate);
    type.Field("m_ButtonAnswerContainer", &PageComponent::m_ButtonAnswerContainer);
    type.Field("m_Email", &PageComponent::m_Email);
    type.Field("m_ComponentType", &PageComponent::m_ComponentType);
    type.Operation("NeverAskAgain", &PageComponent::NeverAskAgain);
}

void PageComponent::HandleCreate() {
    // The event does not say which page it came from, so any answer raised replaces the one held.
    ButtonAnswer::OnAnswerSelected.Subscribe(this, [this](const std::string& answer) { m_Answer = answer; });
}

void PageComponent::Initialization(const std::string& question, const std::vector<std::string>& answers) {
    SetQuestion(question);
    SetAnswers(answers);
}

void PageComponent::SetQuestion(const std::string& question) {
    m_Question->SetText(question);
}

void PageComponent::SetAnswers(const std::vector<std::string>& answers) {
    // Adds to the container without emptying it, so a second call would pile up buttons; Page
    // makes a new body each time.
    for (const std::string& answer : answers) {
        const auto& button = engine::Instantiate(*m_ButtonAnswerTemplate, {.parent = m_ButtonAnswerContainer});
        button.GetComponent<ButtonDisplay>()->Initialization(answer);
        // Unchosen in look, yet clickable.
        button.GetComponent<ButtonStatus>()->Initialization(false, true);
    }
}

void PageComponent::NeverAskAgain() {
    QuizzUXManager::Instance()->Never();
}

const std::string& PageComponent::Answer() const {
    // Handed out by reference, so copy it before the body is destroyed, as Page::GetAnswers does.
    return m_ComponentType == ComponentType::Conclusion ? m_Email->Text() : m_Answer;
}

}  // namespace sablewing::QXJ
