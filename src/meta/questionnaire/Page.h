#pragma once

#include <string>
#include <vector>

#include "meta/questionnaire/PageData.h"

namespace sablewing::QXJ {

class ButtonFlow;

/// The buttons under a page. Any answer opens the way on.
class PageFooter final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<PageFooter>& type);

    void ManageButton(const std::vector<PageData::ButtonData>& buttons);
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
    void Initialization(const PageData& data, bool lastPage, int currencyValue);
    /// One for each body on screen.
    std::vector<std::string> GetAnswers() const;

private:
    void SetSubTitle(const std::vector<std::string>& lines, float height);
    void SetComponent(const PageData& data);

    engine::Ref<engine::SceneObject> m_CloseButton;
    engine::Ref<engine::Label> m_Title;
    engine::Ref<engine::Label> m_SubTitle;
    std::vector<engine::Ref<PageComponent>> m_PageComponents;  ///< A template for each type of body.
    engine::Ref<engine::SceneObject> m_ComponentContainer;
    engine::Ref<PageFooter> m_PageFooter;
    std::vector<engine::Ref<PageComponent>> m_CurrentPageComponents;
};

}  // namespace sablewing::QXJ
