/*
 * Loads a table of texts and answers lookups by id and language through the scene's single
 * instance. Initialize parses the table, collects the languages named in its column headers and
 * then chooses the active one, which SetLanguage stores and announces. A lookup runs from GetText
 * through GetRawText to CellText; the variables are filled in after that, and the letter case
 * comes last.
 */
#include "presentation/localization/LocalizationEngine.h"

#include <stdexcept>

#include "core/base/Debug.h"
#include "core/tables/CSVParser.h"
#include "engine/host/Application.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

namespace Tarnwell::Localization {

using engine::ReplaceAll;
using Language = LocalizationEngine::Language;

void LocalizationEngine::Describe(engine::TypeInfo<LocalizationEngine>& type) {
    type.Field("m_LocalizationCSV", &LocalizationEngine::m_LocalizationCSV);
    type.Field("m_ForceLanguage", &LocalizationEngine::m_ForceLanguage);
    type.Field("m_ForcedLanguage", &LocalizationEngine::m_ForcedLanguage);
}

void LocalizationEngine::Initialize() {
    // The parsed table doubles as the mark that the work is done, which is why ResetCSV only has
    // to drop it.
    if (m_ParsedCSV) return;
    if (!m_LocalizationCSV) throw std::logic_error("[Localization] The engine has no table");
    m_ParsedCSV = CSV::CSVParser::ParseCSVFileWithLineAndColumnHeaders(*m_LocalizationCSV);

    m_SupportsLanguage.clear();
    for (const std::string& header : m_ParsedCSV->GetColumnHeaders()) {
        // Headers that name no Language are passed over.
        if (const auto language = engine::ParseEnum<Language>(header)) m_SupportsLanguage.insert(*language);
    }
    // This has to follow the loop, because the choice by device language consults the collected
    // columns.
    ChooseLanguage();
}

void LocalizationEngine::ForceLanguage(std::optional<Language> language) {
    m_ForceLanguage = language.has_value();
    // With nothing given, the earlier forced language is kept and only the flag goes off.
    m_ForcedLanguage = language.value_or(m_ForcedLanguage);
    if (!m_Quitting) ChooseLanguage();
}

void LocalizationEngine::ChooseLanguage() {
    // A forced language is taken without asking whether the table has a column for it.
    SetLanguage(m_ForceLanguage ? m_ForcedLanguage : GetSystemLanguageIfAvailable());
}

Language LocalizationEngine::GetSystemLanguageIfAvailable() const {
    static constexpr std::pair<std::string_view, Language> DEVICE_CODES[] = {{"zh", Language::CHI},
                                                                             {"fr", Language::FRA},
                                                                             {"de", Language::GER},
                                                                             {"it", Language::ITA},
                                                                             {"es", Language::SPA}};
    for (const auto& [code, language] : DEVICE_CODES) {
        // The code must match whole and the column must exist: "fr" gives FRA only if the table
        // has FRA. Everything else ends at ENG, which is not checked.
        if (code == engine::App().SystemLanguage() && HasColumn(language)) return language;
    }
    return Language::ENG;
}

Language LocalizationEngine::ActiveLanguage() {
    return _Instance() ? _Instance()->m_ActiveLanguage : Language::ENG;
}

void LocalizationEngine::SetLanguage(Language language) {
    if (!_Instance()) return;
    // Stored before the event is raised, because listeners such as LocalizedTMPText read
    // ActiveLanguage again.
    _Instance()->m_ActiveLanguage = language;
    OnLanguageChanged.Raise(language);
}

bool LocalizationEngine::SupportsLanguage(Language language) {
    return _Instance() && _Instance()->HasColumn(language);
}

bool LocalizationEngine::HasColumn(Language language) const {
    return m_SupportsLanguage.contains(language);
}

void LocalizationEngine::ResetCSV() {
    if (_Instance()) _Instance()->m_ParsedCSV.reset();
}

std::vector<std::string> LocalizationEngine::GetAllIDs() {
    if (!_Instance()) return {};
    // Loads the table again after ResetCSV; that also chooses the language anew and tells the
    // listeners.
    _Instance()->Initialize();
    return _Instance()->m_ParsedCSV.value().GetLineHeaders();
}

std::string LocalizationEngine::CellText(std::string_view id, Language language) const {
    // The enum's name is the column header. value() throws while no table is loaded, and
    // GetRawText turns that into the error text.
    return EscapeCharacters(m_ParsedCSV.value().At(id, engine::EnumName(language)).StringValue);
}

std::string LocalizationEngine::GetRawText(std::string_view id, Language language) {
    try {
        if (std::string text = _Instance()->CellText(id, language); !text.empty()) return text;
        Debug::LogWarningCat("[Localization] Text with id ", id, " has no value for language ", language,
                             ". Using ENG text instead.");
        // There is no further fallback: if the English cell is empty too, the result is an empty
        // string.
        return _Instance()->CellText(id, Language::ENG);
    } catch (const std::exception&) {
        Debug::LogWarningCat("[Localization] Trying to get unknown text with id ", id);
        return std::string(LOCALIZATION_ERROR);
    }
}

std::string LocalizationEngine::GetText(std::string_view id, const Variables& variables) {
    return GetText(id, Case::Keep, variables);
}

std::string LocalizationEngine::GetText(std::string_view id, Case casing, const Variables& variables) {
    std::string text = GetRawText(id);
    if (variables.size() % 2 != 0) {
        // The text is still returned, with its placeholders unfilled.
        Debug::LogErrorCat("[Localization] Variables parameter count for text ", id, " should be even (key/value)");
    } else {
        for (std::size_t i = 0; i < variables.size(); i += 2) {
            // Pairs are applied in order to the result so far, so a value may hold a later
            // placeholder: with {"X", "#Y#", "Y", "3"}, "#X#" becomes "3".
            text = ReplaceAll(text, "#" + variables[i] + "#", variables[i + 1]);
        }
    }
    // Casing comes after the variables, so their values change too: "Hi #X#" with "Bob" becomes
    // "HI BOB" in upper case.
    return Casify(text, casing);
}

std::string LocalizationEngine::EscapeCharacters(std::string_view text) {
    constexpr std::string_view FULL_WIDTH_EXCLAMATION_MARK = "\uFF01";
    // The table holds a backslash and an n as two characters, which become one real line break
    // here.
    return ReplaceAll(ReplaceAll(text, "\\n", "\n"), FULL_WIDTH_EXCLAMATION_MARK, "!");
}

std::string LocalizationEngine::Casify(std::string_view text, Case casing) {
    namespace utf8 = engine::utf8;
    if (casing == Case::Keep || text.empty()) return std::string(text);
    if (casing == Case::LowerCase) return utf8::ToLower(text);
    if (casing == Case::UpperCase) return utf8::ToUpper(text);

    std::size_t firstLength = 0;
    // Finds where the first character ends, as it may take several bytes in UTF-8. "hELLO" is cut
    // into "h" and "ELLO" and becomes "Hello".
    utf8::Next(text, firstLength);
    return utf8::ToUpper(text.substr(0, firstLength)) + utf8::ToLower(text.substr(firstLength));
}

}  // namespace Tarnwell::Localization
