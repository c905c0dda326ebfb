/*
 * Hands out a page's texts in the player's language. The stored fields hold ids, and each text
 * accessor looks its ids up afresh on every call, so the result follows what the localisation
 * engine returns at that moment.
 */
#include "meta/questionnaire/PageData.h"

#include "presentation/localization/LocalizationEngine.h"

namespace sablewing::QXJ {
namespace {

// An empty id comes back as it is, without a lookup, so a page can leave a text out.
std::string Translate(const std::string& id) {
    return id.empty() ? id : Tarnwell::Localization::LocalizationEngine::GetText(id);
}

// Works on its own copy, so the ids in the asset stay untouched. Order and count are kept, and an
// empty id remains as an empty entry.
std::vector<std::string> TranslateAll(std::vector<std::string> texts) {
    for (std::string& text : texts) text = Translate(text);
    return texts;
}

}  // namespace

void PageData::ButtonData::Describe(engine::TypeInfo<ButtonData>& type) {
    type.Field("m_InteractableOnStart", &ButtonData::m_InteractableOnStart);
    type.Field("m_Title", &ButtonData::m_Title);
}

std::string PageData::ButtonData::Title() const {
    return Translate(m_Title);
}

void PageData::Describe(engine::TypeInfo<PageData>& type) {
    type.Field("m_TitleText", &PageData::m_TitleText);
    type.Field("m_SubTitleTexts", &PageData::m_SubTitleTexts);
    type.Field("m_SubTitleHeight", &PageData::m_SubTitleHeight);
    type.Field("m_ComponentType", &PageData::m_ComponentType);
    type.Field("m_Question", &PageData::m_Question);
    type.Field("m_Answers", &PageData::m_Answers);
    type.Field("m_ButtonFlowData", &PageData::m_ButtonFlowData);
}

std::string PageData::TitleText() const {
    return Translate(m_TitleText);
}

std::vector<std::string> PageData::SubTitleTexts() const {
    return TranslateAll(m_SubTitleTexts);
}

std::string PageData::Question() const {
    return Translate(m_Question);
}

std::vector<std::string> PageData::Answers() const {
    return TranslateAll(m_Answers);
}

}  // namespace sablewing::QXJ
