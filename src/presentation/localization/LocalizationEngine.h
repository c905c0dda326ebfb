#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singletons.h"
#include "core/tables/CSVFile.h"

namespace Tarnwell::Localization {

/// Turns text ids into the texts of the active language. Lookups never throw: what cannot be found, or is asked for
/// while the scene has no engine, is a warning and "LOC_ERROR".
///
/// The table has an id and a text for each language on every line. In a text, "\n" is a line break and "#X#" the place
/// of the variable X; an empty cell falls back on English.
///
///     LocalizationEngine: {m_LocalizationCSV: text/localization}
class LocalizationEngine final : public Core::Singletons::ProtectedSceneSingleton<LocalizationEngine> {
public:
    /// Named like the table's columns.
    enum class Language { ENG, FRA, ITA, SPA, GER, CHI };
    enum class Case { Keep, LowerCase, UpperCase, Capitalize };
    /// Key, value, key, value...
    using Variables = std::vector<std::string>;

    static constexpr std::string_view LOCALIZATION_ERROR = "LOC_ERROR";

    static void Describe(engine::TypeInfo<LocalizationEngine>& type);

    /// `GetText("Generic/Get", Case::UpperCase, {"X", "3"})` is "GET X3".
    static std::string GetText(std::string_view id, Case casing, const Variables& variables = {});
    static std::string GetText(std::string_view id, const Variables& variables = {});
    /// With its placeholders still in it.
    static std::string GetRawText(std::string_view id, Language language = ActiveLanguage());
    static std::vector<std::string> GetAllIDs();

    static Language ActiveLanguage();
    /// Does not ask whether the table has the language, and tells the listeners even when nothing changes.
    static void SetLanguage(Language language);
    static bool SupportsLanguage(Language language);
    /// The next initialisation reads the table and chooses the language again.
    static void ResetCSV();

    static std::string EscapeCharacters(std::string_view text);
    static std::string Casify(std::string_view text, Case casing);

    /// Reads the table and chooses the language, unless that has been done.
    void Initialize();
    Language GetSystemLanguageIfAvailable() const;
    /// For tools that change the settings while the game runs. With nothing, the device's language holds again.
    void ForceLanguage(std::optional<Language> language);

    static inline engine::Event<Language> OnLanguageChanged;

private:
    void HandleCreate() override { Initialize(); }
    void HandleQuit() override { m_Quitting = true; }

    void ChooseLanguage();
    bool HasColumn(Language language) const;
    std::string CellText(std::string_view id, Language language) const;

    std::shared_ptr<engine::TextAsset> m_LocalizationCSV;
    bool m_ForceLanguage = false;  ///< Use `m_ForcedLanguage` in place of the device's.
    Language m_ForcedLanguage = Language::ENG;

    std::optional<CSV::CSVFileWithLineAndColumnHeaders> m_ParsedCSV;
    std::set<Language> m_SupportsLanguage;  ///< Those that the table has a column for.
    Language m_ActiveLanguage = Language::ENG;
    bool m_Quitting = false;
};

ENGINE_ENUM(LocalizationEngine::Language, ENG, FRA, ITA, SPA, GER, CHI)
ENGINE_ENUM(LocalizationEngine::Case, Keep, LowerCase, UpperCase, Capitalize)

}  // namespace Tarnwell::Localization
