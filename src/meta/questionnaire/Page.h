#pragma once

#include <string>
#include <vector>

#include "meta/questionnaire/PageData.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

class ButtonFlow;

/// The buttons under a page. Any answer opens the way on.
class PageFooter final : public engine::Component {
public:
    static constexpr std::string_view CURRENCY_VALUE_PREFIX = Library::SHOP_COINS_PREFIX;

    static void Describe(engine::TypeInfo<PageFooter>& type);

    /// The first is the continue button; a second is the later button.
    void ManageButton(const std::vector<PageData::ButtonData>& buttons);
    void Initialization(const std::vector<PageData::ButtonData>& buttons) { ManageButton(buttons); }
    /// For the last page: one button, which shows the reward.
    void Initialization(int currencyValue);

private:
    void HandleCreate() override;

    engine::Ref<engine::SceneObject> m_LaterButton;
    engine::Ref<ButtonFlow> m_LaterButtonFlow;
    engine::Ref<ButtonFlow> m_ContinueButtonFlow;
};

/// The questionnaire's one view, filled anew for each page.
class Page final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Page>& type);

    /// The last page has no way out but its reward.
    void Initialization(const PageData& data, bool lastPage);
    /// One for each body on screen.
    std::vector<std::string> GetAnswers() const;

    void SetCloseButton(bool show) { m_CloseButton->SetActive(show); }
    void SetTitle(std::string title);
    void SetSubTitle(const std::vector<std::string>& lines, float height);
    /// A type without a template leaves the page without a body.
    void SetComponent(PageComponent::ComponentType type, const std::string& question,
                      const std::vector<std::string>& answers);
    void SetButtonsFlow(const std::vector<PageData::ButtonData>& buttons, bool lastPage);

private:
    engine::Ref<engine::SceneObject> m_CloseButton;
    engine::Ref<engine::Label> m_Title;
    engine::Ref<engine::Label> m_SubTitle;
    std::vector<engine::Ref<PageComponent>> m_PageComponents;  ///< A template for each type of body.
    engine::Ref<engine::SceneObject> m_ComponentContainer;
    engine::Ref<PageFooter> m_PageFooter;
    std::vector<engine::Ref<PageComponent>> m_CurrentPageComponents;
};

}  // namespace sablewing::QXJ
