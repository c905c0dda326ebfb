#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "meta/questionnaire/PageComponent.h"

namespace sablewing::QXJ {

/// One page of the questionnaire. Its texts are ids of the localisation table, and the accessors translate them.
class PageData final : public engine::Asset {
public:
    /// A button of the footer.
    struct ButtonData {
        static void Describe(engine::TypeInfo<ButtonData>& type);

        std::string Title() const;

        bool m_InteractableOnStart = false;  ///< Otherwise the page needs an answer first.
        std::string m_Title;
    };

    static void Describe(engine::TypeInfo<PageData>& type);

    std::string TitleText() const;
    std::vector<std::string> SubTitleTexts() const;
    float SubTitleHeight() const { return m_SubTitleHeight; }
    PageComponent::ComponentType _ComponentType() const { return m_ComponentType; }
    std::string Question() const;
    std::vector<std::string> Answers() const;
    const std::vector<ButtonData>& _ButtonFlowData() const { return m_ButtonFlowData; }

private:
    std::string m_TitleText;
    std::vector<std::string> m_SubTitleTexts;  ///< One for each line.
    float m_SubTitleHeight = 50;
    PageComponent::ComponentType m_ComponentType = PageComponent::ComponentType::Introduction;
    std::string m_Question;
    std::vector<std::string> m_Answers;
    std::vector<ButtonData> m_ButtonFlowData;  ///< Continue, and perhaps later. The last page needs none.
};

}  // namespace sablewing::QXJ
