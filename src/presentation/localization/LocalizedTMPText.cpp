/*
 * Writes the text for an id into a label and keeps it in step with the active language. Creation
 * subscribes to language changes, Start shows the first text, and later changes pass through
 * RefreshTextIfNeeded. Localize does the same from code, reusing a binding that the label already
 * has.
 */
#include "presentation/localization/LocalizedTMPText.h"

#include "core/base/Debug.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"

namespace Tarnwell::Localization {

void LocalizedTMPText::Describe(engine::TypeInfo<LocalizedTMPText>& type) {
    type.Requires<engine::Label>();
    type.Field("m_TextID", &LocalizedTMPText::m_TextID);
    type.Field("m_Variables", &LocalizedTMPText::m_Variables);
    type.Field("m_Case", &LocalizedTMPText::m_Case);
}

void LocalizedTMPText::HandleCreate() {
    LocalizationEngine::OnLanguageChanged.Subscribe(this, &LocalizedTMPText::RefreshTextIfNeeded);
}

void LocalizedTMPText::RefreshTextIfNeeded() {
    // m_Language starts as ENG, so without the flag an English game would never get its first text
    // here.
    if (m_Initialized && m_Language == LocalizationEngine::ActiveLanguage()) return;
    m_Initialized = true;
    m_Language = LocalizationEngine::ActiveLanguage();
    RefreshText();
}

void LocalizedTMPText::RefreshText() {
    // Looked up on first use, so RefreshText does not depend on Start having run.
    if (!m_Text) m_Text = GetComponent<engine::Label>();
    m_Text->SetText(LocalizationEngine::GetText(m_TextID, m_Case, m_Variables));

    if (Debug::isDebugBuild() && m_Text->Text() == LocalizationEngine::LOCALIZATION_ERROR) {
        Debug::LogWarningCat("[Localization] ", TransformExtensions::GetPath(Object()), " has a localization error.");
    }
    // A new text may need another size, so the layout group around it is arranged again.
    if (const auto layout = Object().GetComponentInParent<engine::LayoutGroup>())
        engine::RebuildLayout(layout->Object());
}

void LocalizationTools::Localize(engine::Label& tmpText, std::string textID, LocalizationEngine::Case casing,
                                 LocalizationEngine::Variables variables) {
    engine::Ref<LocalizedTMPText> binding = tmpText.GetComponent<LocalizedTMPText>();
    if (!binding) binding = tmpText.Object().AddComponent<LocalizedTMPText>();
    binding->SetTextID(std::move(textID));
    binding->SetVariables(std::move(variables));
    binding->SetCase(casing);
    // Refreshes without the language check, since the id, variables or case may have changed while
    // the language stayed.
    binding->RefreshText();
}

}  // namespace Tarnwell::Localization
