#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace sablewing::QXJ {

/// The body of a page, which holds the answer given on it.
class PageComponent final : public engine::Component {
public:
    enum class ComponentType { Introduction, Grid, List, Conclusion };

    static void Describe(engine::TypeInfo<PageComponent>& type);

    /// For a grid or a list.
    void Initialization(const std::string& question, const std::vector<std::string>& answers);
    void NeverAskAgain();

    ComponentType _ComponentType() const { return m_ComponentType; }
    /// What was typed into a conclusion, or else chosen last; empty for nothing.
    const std::string& Answer() const;

private:
    void HandleCreate() override;
    void SetQuestion(const std::string& question);
    void SetAnswers(const std::vector<std::string>& answers);

    engine::Ref<engine::Label> m_Question;
    engine::Ref<engine::SceneObject> m_ButtonAnswerTemplate;
    engine::Ref<engine::SceneObject> m_ButtonAnswerContainer;
    engine::Ref<engine::Label> m_Email;
    ComponentType m_ComponentType = ComponentType::Introduction;
    std::string m_Answer;
};
ENGINE_ENUM(PageComponent::ComponentType, Introduction, Grid, List, Conclusion)

}  // namespace sablewing::QXJ
