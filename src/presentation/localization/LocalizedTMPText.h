#pragma once

#include <string>

#include "presentation/localization/LocalizationEngine.h"

namespace engine {
class Label;
}

namespace Tarnwell::Localization {

/// Keeps the label of its object showing a text of the table, in the active language.
///
///     LocalizedTMPText: {m_TextID: Generic/Get, m_Case: UpperCase, m_Variables: [X, "3"]}
class LocalizedTMPText final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<LocalizedTMPText>& type);

    // A change shows at the next RefreshText.
    const std::string& TextID() const { return m_TextID; }
    void SetTextID(std::string id) { m_TextID = std::move(id); }
    const LocalizationEngine::Variables& Variables() const { return m_Variables; }
    void SetVariables(LocalizationEngine::Variables variables) { m_Variables = std::move(variables); }
    LocalizationEngine::Case Case() const { return m_Case; }
    void SetCase(LocalizationEngine::Case casing) { m_Case = casing; }

    void RefreshText();
    /// Only when the language is another than the one shown.
    void RefreshTextIfNeeded();

private:
    void HandleCreate() override;
    void Start() override { RefreshTextIfNeeded(); }

    std::string m_TextID;
    LocalizationEngine::Variables m_Variables;
    LocalizationEngine::Case m_Case = LocalizationEngine::Case::Keep;

    bool m_Initialized = false;
    LocalizationEngine::Language m_Language = LocalizationEngine::Language::ENG;
    engine::Ref<engine::Label> m_Text;
};

namespace LocalizationTools {

/// Binds a label to a text id, in place of any earlier one, and shows the text at once.
void Localize(engine::Label& tmpText, std::string textID,
              LocalizationEngine::Case casing = LocalizationEngine::Case::Keep,
              LocalizationEngine::Variables variables = {});

}  // namespace LocalizationTools
}  // namespace Tarnwell::Localization
