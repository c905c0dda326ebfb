#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/Singletons.h"

namespace sablewing::QXJ {

class Page;
class PageData;

/// Posts answers to a web form. One of them is an e-mail address, so none is ever logged.
class SendToGoogle final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SendToGoogle>& type);

    /// Once, without waiting for the outcome. Answers beyond the last field id stay on the device.
    void Send(const std::vector<std::string>& answers) const;

    std::string m_Url;                    ///< While it is empty, nothing is sent.
    std::vector<std::string> m_FieldIds;  ///< In the order of the answers.

private:
    void Post(const std::vector<std::string>& answers) const;
};

/// Leads through the questionnaire's pages. The player can finish it for a reward, put it off, or refuse it for good.
class QuizzUXManager final : public Tarnwell::Core::Singletons::SceneSingleton<QuizzUXManager> {
public:
    static void Describe(engine::TypeInfo<QuizzUXManager>& type);

    /// Shows the first page. Its canvas may still be inactive.
    void Initialization();
    /// With `withButton`, the answers of the page on screen are kept, unless it is the first.
    void Continue(bool withButton);
    /// Until the next start of the game.
    void Later();
    void Never();

    static void ButtonClicked();

    int CurrencyValue() const { return m_CurrencyValue; }
    bool FirstOpen() const { return m_FirstOpen; }

private:
    void ComputeAnswers();
    void Next();
    void Finish();
    void Close();
    void ResetValue();

    engine::Ref<Page> m_Page;
    engine::Ref<engine::SceneObject> m_CurrencyButton;  ///< Where the reward's coins start.
    engine::Ref<SendToGoogle> m_SendToGoogle;
    std::vector<std::shared_ptr<PageData>> m_Pages;
    int m_CurrencyValue = 0;
    float m_HideDelay = 0;  ///< Seconds from the reward to the close.

    std::size_t m_CurrentIndex = 0;  ///< Of the next page to show.
    std::vector<std::string> m_Answers;
    bool m_FirstOpen = true;
};

}  // namespace sablewing::QXJ
