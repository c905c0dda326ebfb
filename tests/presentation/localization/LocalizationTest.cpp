/*
 * Checks how texts are looked up, filled in, cased and shown, from the device's language to labels
 * and images on screen. LocalizedApp supplies a device language, a small table and a
 * LocalizationEngine, and the tests then use the engine's static calls. Expected problems are read
 * from the log or the error list. The last test loads the shipped table instead and goes through
 * its texts in six languages.
 */
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/localization/LocalizedTMPText.h"
#include "support/TestApp.h"

namespace Tarnwell::Localization {
namespace {

using Engine = LocalizationEngine;
using enum Engine::Case;
using enum Engine::Language;
using testing::ElementsAre;
using testing::HasSubstr;

// In this raw string \n is a backslash and an n, which the engine turns into a line break. The
// gaps are deliberate: hello has no French text, and the French get has no #Y#. Its full-width
// exclamation mark is expected to come out as a plain one.
constexpr const char* TABLE = R"(id;notes;FRA;ENG
hello;;;Hello
get;;élan #X#！;get #X#\nand #Y#
)";

struct LocalizedApp : support::TestApp {
    explicit LocalizedApp(std::string device, std::string_view settings = "", std::string table = TABLE)
        : TestApp(RegisterPresentation, {.language = std::move(device)}) {
        // The table is added before the engine that names it is spawned, as problems in it are
        // reported by the time the constructor returns.
        AddFile("table.csv", std::move(table));
        Spawn(fmt::format("LocalizationEngine: {{m_LocalizationCSV: table, {}}}", settings));
    }
};

TEST(Localization, TakesTheDevicesLanguageWhenTheTableHasIt) {
    // The table has no German or Japanese column, so both devices get English.
    for (const auto& [device, language] : {std::pair("fr", FRA), std::pair("de", ENG), std::pair("ja", ENG)}) {
        LocalizedApp app(device);
        EXPECT_EQ(Engine::ActiveLanguage(), language) << device;
    }
    // A forced language is kept even without a column, and lookups then give the error text
    // instead of English.
    LocalizedApp app("fr", "m_ForceLanguage: true, m_ForcedLanguage: GER");
    EXPECT_EQ(Engine::GetText("hello"), "LOC_ERROR");
}

TEST(Localization, FillsInCasesAndFallsBack) {
    LocalizedApp app("fr");
    // Parameters are a flat list of names and values, with names written without their # marks.
    EXPECT_EQ(Engine::GetText("get", UpperCase, {"X", "3"}), "ÉLAN 3!");
    EXPECT_EQ(Engine::Casify("éLAN Été", Capitalize), "Élan été");
    EXPECT_EQ(Engine::GetText("hello"), "Hello");
    EXPECT_TRUE(app.Logged("Text with id hello has no value for language FRA. Using ENG text instead."));
    EXPECT_EQ(Engine::GetText("nothing"), "LOC_ERROR");

    Engine::SetLanguage(ENG);
    // Replacements run in order over the whole text: X first turns #X# into #Y#, then Y turns both
    // #Y# into 2. An odd list is reported and fills in nothing.
    EXPECT_EQ(Engine::GetText("get", {"X", "#Y#", "Y", "2"}), "get 2\nand 2");
    EXPECT_EQ(Engine::GetText("get", {"X"}), "get #X#\nand #Y#");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("should be even")));

    Engine::ResetCSV();
    EXPECT_THAT(Engine::GetAllIDs(), ElementsAre("hello", "get"));
    // A reset also drops the language chosen above and goes back to the device's.
    EXPECT_EQ(Engine::ActiveLanguage(), FRA);
}

TEST(Localization, CasingReachesAccentedLettersAndLeavesChineseAlone) {
    const struct {
        std::string_view text;
        Engine::Case casing;
        std::string_view cased;
    } cases[] = {
        {"Überspringen", UpperCase, "ÜBERSPRINGEN"},
        {"¿Cuánto crecerás hoy?", UpperCase, "¿CUÁNTO CRECERÁS HOY?"},
        {"JUSQU'OÙ ÀÉÎÕÇ", LowerCase, "jusqu'où àéîõç"},
        {"ça DÉBORDE", Capitalize, "Ça déborde"},
        {"今天你能长多高？", UpperCase, "今天你能长多高？"},
        {"今天你能长多高？", Capitalize, "今天你能长多高？"},
    };
    // Casify needs no engine, as none exists until the next statement.
    for (const auto& [text, casing, cased] : cases) EXPECT_EQ(Engine::Casify(text, casing), cased) << text;

    LocalizedApp app("zh", "", "id;ENG;CHI\nskip;Skip level;跳过本关\n");
    EXPECT_EQ(Engine::ActiveLanguage(), CHI);
    EXPECT_EQ(Engine::GetText("skip", UpperCase, {}), "跳过本关");
}

TEST(Localization, LookupsSurviveABrokenTableAndAMissingEngine) {
    // The row has three fields under two columns, so it is reported by its line number and not
    // loaded.
    LocalizedApp app("fr", "", "id;FRA\nhello;Salut;Hello");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Line 2")));
    EXPECT_EQ(Engine::GetText("hello"), "LOC_ERROR");

    engine::DestroyNow(engine::FindComponent<Engine>()->Object());
    Engine::SetLanguage(FRA);
    EXPECT_EQ(Engine::GetText("hello"), "LOC_ERROR");
    // Without an engine the change of language has no effect, and the static calls answer with
    // fixed values.
    EXPECT_EQ(Engine::ActiveLanguage(), ENG);
    EXPECT_FALSE(Engine::SupportsLanguage(ENG));
}

TEST(Localization, LabelsAndImagesFollowAChangeOfLanguageOnly) {
    LocalizedApp app("en");
    auto& label = *app.Spawn("LocalizedTMPText: {m_TextID: hello, m_Case: UpperCase}").GetComponent<engine::Label>();
    auto& image = *app.Spawn(R"(
Image: {sprite: sprites/ui/coin}
LocalizedUIImage: {m_Data: [{Language: FRA, Sprite: sprites/ui/gem}]})")
                       .GetComponent<engine::Image>();
    app.Step();
    EXPECT_EQ(label.Text(), "HELLO");

    // Overwriting the text by hand reveals a needless refresh: setting the language that is
    // already active must leave it alone.
    label.SetText("untouched");
    Engine::SetLanguage(ENG);
    EXPECT_EQ(label.Text(), "untouched");

    // This replaces the label's id, casing and parameters, and they are kept for later changes of
    // language.
    LocalizationTools::Localize(label, "get", Keep, {"X", "1", "Y", "2"});
    EXPECT_EQ(label.Text(), "get 1\nand 2");
    Engine::SetLanguage(FRA);
    EXPECT_EQ(label.Text(), "élan 1!");
    EXPECT_EQ(image.GetSprite()->Name(), "gem");
    Engine::SetLanguage(ENG);
    // The image lists a sprite for French alone, so other languages bring back its original one.
    EXPECT_EQ(image.GetSprite()->Name(), "coin");
}

TEST(Localization, TheShippedTableIsCompleteAndCanBeDrawn) {
    support::TestApp app(RegisterPresentation);
    app.Spawn("base: templates/localization");
    auto& label = *app.Spawn("Label:").GetComponent<engine::Label>();

    for (const std::string& id : Engine::GetAllIDs()) {
        // A placeholder has a # on both sides, so a differing count reveals one that was dropped
        // or half typed in a translation.
        const auto placeholderMarks = std::ranges::count(Engine::GetRawText(id, ENG), '#');
        for (const Engine::Language language : {ENG, FRA, ITA, SPA, GER, CHI}) {
            label.SetText(Engine::GetRawText(id, language));
            EXPECT_FALSE(label.HasMissingGlyphs()) << label.Text();
            EXPECT_EQ(std::ranges::count(label.Text(), '#'), placeholderMarks) << label.Text();
        }
    }
    EXPECT_FALSE(app.Logged("[Localization]"));
}

}  // namespace
}  // namespace Tarnwell::Localization
