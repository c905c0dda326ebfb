/*
 * Runs the questionnaire from the first page to the reward. Initialization and the Continue button
 * both go through Continue, which gathers the answers of the page on screen and then shows the
 * next page or finishes. Finish, Later and Never all end in Close, which resets the progress and
 * hands control back to the interface manager. Only Finish posts the answers and pays coins.
 */
#include "meta/questionnaire/QuizzUXManager.h"

#include "engine/host/Application.h"
#include "engine/host/Network.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/questionnaire/Page.h"
#include "meta/screens/Feedback.h"
#include "meta/screens/InterfaceManager.h"
#include "run/flow/Data.h"

namespace sablewing::QXJ {
namespace {

/// The buttons stay dead until the next screen.
void EndForGood() {
    Data::Current().CanShowQuizz = false;
    Data::Current().CanShowQuizzLater = false;
    InterfaceManager::Instance()->SetUIInteractable(false);
}

}  // namespace

void SendToGoogle::Describe(engine::TypeInfo<SendToGoogle>& type) {
    type.Field("m_Url", &SendToGoogle::m_Url);
    type.Field("m_FieldIds", &SendToGoogle::m_FieldIds);
}

void SendToGoogle::Send(const std::vector<std::string>& answers) const {
    if (!m_Url.empty()) Post(answers);
}

void SendToGoogle::Post(const std::vector<std::string>& answers) const {
    engine::HttpFields fields;
    // Pairs by position and stops at the shorter list: three answers and four field ids fill the
    // first three fields.
    for (std::size_t i = 0; i < std::min(answers.size(), m_FieldIds.size()); ++i)
        fields.emplace_back(m_FieldIds[i], answers[i]);
    engine::App().GetNetwork().Send(engine::HttpRequest::Form(m_Url, fields));
}

void QuizzUXManager::Describe(engine::TypeInfo<QuizzUXManager>& type) {
    type.Field("m_Page", &QuizzUXManager::m_Page);
    type.Field("m_CurrencyButton", &QuizzUXManager::m_CurrencyButton);
    type.Field("m_SendToGoogle", &QuizzUXManager::m_SendToGoogle);
    type.Field("m_Pages", &QuizzUXManager::m_Pages);
    type.Field("m_CurrencyValue", &QuizzUXManager::m_CurrencyValue);
    type.Field("m_HideDelay", &QuizzUXManager::m_HideDelay);
    type.Operation("Continue", &QuizzUXManager::Continue);
    type.Operation("Later", &QuizzUXManager::Later);
    type.Operation("Never", &QuizzUXManager::Never);
}

void QuizzUXManager::Initialization() {
    SetInstance(this);  // The page asks for it, and an inactive one would not be found.
    m_FirstOpen = false;
    ResetValue();
    Continue(false);
}

void QuizzUXManager::Continue(bool withButton) {
    // Finish has already run and its close is pending; a second pass would post the answers and
    // pay the reward again.
    if (IsInvoking("Close")) return;
    // The index is already one past the page on screen: 1 means the first page, whose answers are
    // skipped, and 2 the second.
    if (withButton && m_CurrentIndex >= 2) ComputeAnswers();
    m_CurrentIndex < m_Pages.size() ? Next() : Finish();
}

void QuizzUXManager::ComputeAnswers() {
    for (std::string& answer : m_Page->GetAnswers()) m_Answers.push_back(std::move(answer));
}

void QuizzUXManager::Next() {
    ButtonClicked();
    // The index moves on before the comparison, so with four pages the fourth makes it 4 and is
    // announced as the last.
    const PageData& page = *m_Pages[m_CurrentIndex++];
    m_Page->Initialization(page, m_CurrentIndex == m_Pages.size());
}

void QuizzUXManager::Finish() {
    EndForGood();
    // Must come before Close, which clears the answers.
    m_SendToGoogle->Send(m_Answers);
    CurrenciesManager::Instance()->CoinManager().InstantiateCurrency(m_CurrencyValue, CoinManager::SpawnCoinType::Huge,
                                                                     true, m_CurrencyButton->Position());
    Invoke("Close", m_HideDelay, [this] { Close(); });
}

void QuizzUXManager::Later() {
    // CanShowQuizz stays as it is, which lets the interface manager offer the questionnaire again
    // at a start.
    Data::Current().CanShowQuizzLater = true;
    InterfaceManager::Instance()->SetUIInteractable(false);
    Close();
}

void QuizzUXManager::Never() {
    EndForGood();
    Close();
}

void QuizzUXManager::Close() {
    ButtonClicked();
    ResetValue();
    InterfaceManager::Instance()->CloseQuizzUX();
}

void QuizzUXManager::ResetValue() {
    m_CurrentIndex = 0;
    m_Answers.clear();
}

void QuizzUXManager::ButtonClicked() {
    Feedback::Play(AudioEvents::ClickButton);
    Feedback::Vibrate(engine::HapticType::MediumImpact);
}

}  // namespace sablewing::QXJ
