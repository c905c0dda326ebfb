/*
 * Fills the questionnaire's view from one page's data: title, subtitle, body and footer. The body
 * is a new copy of the template whose type matches, and GetAnswers later reads the answer from it.
 * The footer takes its buttons from the data, except on the last page, where a single button shows
 * the reward.
 */
#include "meta/questionnaire/Page.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "meta/questionnaire/PageButtons.h"
#include "meta/questionnaire/QuizzUXManager.h"

namespace sablewing::QXJ {

void PageFooter::Describe(engine::TypeInfo<PageFooter>& type) {
    type.Field("m_LaterButton", &PageFooter::m_LaterButton);
    type.Field("m_LaterButtonFlow", &PageFooter::m_LaterButtonFlow);
    type.Field("m_ContinueButtonFlow", &PageFooter::m_ContinueButtonFlow);
}

void PageFooter::HandleCreate() {
    // The continue button is itself the subscriber, so a chosen answer switches it on without
    // passing through the footer.
    ButtonAnswer::OnAnswerSelected.Subscribe(m_ContinueButtonFlow.Get(), &ButtonFlow::Active);
}

void PageFooter::ManageButton(const std::vector<PageData::ButtonData>& buttons) {
    // A page other than the last needs at least one button, as at(0) throws on an empty list.
    // Buttons past the second are ignored.
    m_ContinueButtonFlow->Initialization(buttons.at(0).Title(), buttons.at(0).m_InteractableOnStart);
    m_LaterButton->SetActive(buttons.size() > 1);
    if (buttons.size() > 1) m_LaterButtonFlow->Initialization(buttons[1].Title(), buttons[1].m_InteractableOnStart);
}

void PageFooter::Initialization(int currencyValue) {
    // Active and clickable from the start, with no answer needed first.
    m_ContinueButtonFlow->Initialization(fmt::format("{}{}", CURRENCY_VALUE_PREFIX, currencyValue), true);
    m_LaterButton->SetActive(false);
}

void Page::Describe(engine::TypeInfo<Page>& type) {
    type.Field("m_CloseButton", &Page::m_CloseButton);
    type.Field("m_Title", &Page::m_Title);
    type.Field("m_SubTitle", &Page::m_SubTitle);
    type.Field("m_PageComponents", &Page::m_PageComponents);
    type.Field("m_ComponentContainer", &Page::m_ComponentContainer);
    type.Field("m_PageFooter", &Page::m_PageFooter);
}

void Page::Initialization(const PageData& data, bool lastPage) {
    SetCloseButton(!lastPage);
    SetTitle(data.TitleText());
    SetSubTitle(data.SubTitleTexts(), data.SubTitleHeight());
    SetComponent(data._ComponentType(), data.Question(), data.Answers());
    SetButtonsFlow(data._ButtonFlowData(), lastPage);
}

void Page::SetTitle(std::string title) {
    m_Title->SetText(std::move(title));
}

void Page::SetSubTitle(const std::vector<std::string>& lines, float height) {
    m_SubTitle->SetText(fmt::format("{}", fmt::join(lines, "\n")));
    engine::RectTransform& rect = m_SubTitle->GetRect();
    // The data sets only the height; the width stays as it was.
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void Page::SetComponent(PageComponent::ComponentType type, const std::string& question,
                        const std::vector<std::string>& answers) {
    using enum PageComponent::ComponentType;
    // The old bodies take their answers with them, so GetAnswers has to be read before the next
    // page is set. Emptying the list keeps it from holding destroyed bodies.
    for (const auto& old : std::exchange(m_CurrentPageComponents, {})) engine::Destroy(old->Object());

    const auto model =
        std::ranges::find_if(m_PageComponents, [&](const auto& body) { return body->_ComponentType() == type; });
    // The old body is already gone by now, so GetAnswers then returns an empty list.
    if (model == m_PageComponents.end()) return;

    PageComponent& body = engine::Instantiate(**model, {.parent = m_ComponentContainer});
    // Other types get neither question nor answers and show their template as it is.
    if (type == Grid || type == List) body.Initialization(question, answers);
    m_CurrentPageComponents.emplace_back(body);
}

void Page::SetButtonsFlow(const std::vector<PageData::ButtonData>& buttons, bool lastPage) {
    if (lastPage) {
        m_PageFooter->Initialization(QuizzUXManager::Instance()->CurrencyValue());
    } else {
        m_PageFooter->Initialization(buttons);
    }
}

std::vector<std::string> Page::GetAnswers() const {
    std::vector<std::string> answers;
    for (const auto& body : m_CurrentPageComponents) answers.push_back(body->Answer());
    return answers;
}

}  // namespace sablewing::QXJ
