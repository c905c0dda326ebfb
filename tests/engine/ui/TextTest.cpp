/*
 * Follows text from its markup to its place in a label. ParseRichText turns a source into styled
 * characters, LayOutText breaks them into lines using the atlas's font, and a Label combines both
 * with fitting and sizing its rectangle. The parser and the distance transform are tested without
 * an application; the rest needs the fixture, whose app provides the font and the canvas.
 */
#include <gtest/gtest.h>

#include "engine/RegisterEngine.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/DistanceTransform.h"
#include "engine/ui/text/TextLayout.h"
#include "support/Ui.h"

namespace engine {
namespace {

std::string Spell(std::span<const RichCharacter> characters) {
    std::string text;
    for (const RichCharacter& character : characters) {
        // A character with a sprite name stands for that sprite, and its code is not read.
        if (character.sprite.empty()) {
            utf8::Append(text, character.code);
        } else {
            text += "[" + character.sprite + "]";
        }
    }
    return text;
}

TEST(RichText, TagsAreTakenOutAndAnythingElseIsText) {
    // Sprite names may be in curly quotes, straight quotes or none. Unknown tags and unreadable
    // values stay as text, while a closing tag with nothing to close disappears.
    const std::pair<const char*, const char*> cases[] = {
        {"+<sprite name=“Coins”>5", "+[Coins]5"},
        {"<sprite name=\"Key\"><sprite name=Gem>", "[Key][Gem]"},
        {"a<br><b>b</b>", "a\nb"},
        {"1 < 2 <unknown> <size=big> <color=>", "1 < 2 <unknown> <size=big> <color=>"},
        {"</color></size>é<", "é<"},
    };
    for (const auto& [source, shown] : cases) EXPECT_EQ(Spell(ParseRichText(source, 40)), shown);
}

TEST(RichText, StylesNest) {
    // Scales are relative to the base size of 40: 80 gives 2, and 50% gives 0.5 even inside the
    // larger size. Closing a tag restores the style around it, so c is at 2 again and still red.
    const auto text = ParseRichText("<size=80>a<color=red><size=50%>b</size>c</color></size>d", 40);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ((std::array{text[0].scale, text[1].scale, text[2].scale, text[3].scale}),
              (std::array{2.f, .5f, 2.f, 1.f}));
    EXPECT_EQ(text[2].color, Color::FromHex(0xFF0000));
    EXPECT_FALSE(text[3].color);
}

TEST(DistanceTransform, MeasuresADiscToWithinAPixel) {
    constexpr int SIDE = 48;
    std::vector<float> exact;
    for (int i = 0; i < SIDE * SIDE; ++i)
        exact.push_back(12.3f - glm::distance(Vec2(i % SIDE, i / SIDE), Vec2(20.4f, 26.7f)));
    std::vector<float> coverage;
    // Coverage is fractional only within half a pixel of the edge and saturates elsewhere, so the
    // transform has to rebuild the depth from the rim alone.
    for (const float depth : exact) coverage.push_back(Clamp01(depth + 0.5f));

    const std::vector<float> measured = SignedDistances(coverage, Vec2i(SIDE));
    for (std::size_t i = 0; i < exact.size(); ++i) ASSERT_NEAR(measured[i], exact[i], 0.7f) << i;
}

class Text : public testing::Test {
protected:
    std::vector<std::string> Lines(std::string_view source, float widthInEm) {
        // The parsing size equals the style's font size, so unstyled text has scale 1 and one em
        // is 100 units. A line holds indices into `text`, with `end` exclusive.
        const auto text = ParseRichText(source, 100);
        const TextStyle style{.fontSize = 100, .wrapWidth = widthInEm * 100};
        std::vector<std::string> lines;
        for (const TextLine& line : LayOutText(text, System<Atlas>().GetFont(), style).lines) {
            lines.push_back(Spell(std::span(text).subspan(line.begin, line.end - line.begin)));
        }
        return lines;
    }

    Label& MakeLabel(std::string_view fields) {
        const auto yaml =
            fmt::format("{{Canvas: , children: [{{name: L, RectTransform: {{size: [400, 60]}}, Label: {}}}]}}", fields);
        return *app.Spawn(yaml).GetComponentInChildren<Label>();
    }

    support::TestApp app{RegisterEngine};
};

TEST_F(Text, LinesBreakAtSpacesAndBetweenChineseCharactersButNotBeforePunctuation) {
    using Expected = std::vector<std::string>;
    EXPECT_EQ(Lines("run and run\n\nagain", 4), (Expected{"run and", "run", "", "again"}));
    EXPECT_EQ(Lines("拖动即可奔跑", 4.5f), (Expected{"拖动即可", "奔跑"}));
    // Four characters would fit, but the full stop may not begin a line, so the character before
    // it moves down too. In the last case a line takes one character even when none fits.
    EXPECT_EQ(Lines("拖动即可。奔跑", 4.5f), (Expected{"拖动即", "可。奔跑"}));
    EXPECT_EQ(Lines("ab", 0.01f), (Expected{"a", "b"}));
}

TEST_F(Text, AGlyphsFieldIsInsideOnItsStrokeAndOutsideAtItsRim) {
    for (const char32_t stroke : {U'I', U'一'}) {
        const DistanceField field = System<Atlas>().GetFont().Render(stroke);
        // Stops here on an empty field, because the next lines read its largest and first
        // elements.
        ASSERT_FALSE(field.distances.empty());
        EXPECT_GT(*std::ranges::max_element(field.distances), 140);
        EXPECT_LT(field.distances.front(), 10);
    }
}

TEST_F(Text, ALabelShrinksToFitAndTellsWhenThatIsNotEnough) {
    Label& label = MakeLabel("{text: PLAY, fontSize: 50}");
    EXPECT_EQ(label.FittedFontSize(), 50);

    label.SetText("GESCHWINDIGKEIT");
    EXPECT_LT(label.FittedFontSize(), 50);
    EXPECT_LE(label.TextRect().size.x, 400.5f);
    EXPECT_TRUE(support::ClippedLabels().empty());

    label.SetText(std::string(200, 'W'));
    // Shrinking ends at half the asked size, 50 to 25; text still too large is then reported as
    // clipped.
    EXPECT_EQ(label.FittedFontSize(), 25);
    EXPECT_EQ(support::ClippedLabels().size(), 1u);

    label.GetRect().SetSize({6000, 500});
    EXPECT_FALSE(label.Overflows());
}

TEST_F(Text, ALabelOfADamagedSizeKeepsItsLayout) {
    Label& label = MakeLabel("{text: PLAY, fontSize: 50}");
    label.GetRect().SetSize({400, std::numeric_limits<float>::quiet_NaN()});
    // NaN never equals itself, so this fails if the damaged height reaches the pen position.
    EXPECT_EQ(label.PenPosition(2), label.PenPosition(2));
    app.Step();
}

TEST_F(Text, ALabelCanSizeItsRectangle) {
    Label& label = MakeLabel("{text: '1', fit: Width, maxWidth: 200, wrap: false}");
    app.Step();
    EXPECT_LT(label.GetRect().Size().x, 50);
    label.SetText("1234567890");
    RebuildLayout(label.Object());
    // The width is held close to maxWidth; anything from 189 to 201 passes.
    EXPECT_NEAR(label.GetRect().Size().x, 195, 6);
}

TEST_F(Text, MissingGlyphsAreNoticed) {
    EXPECT_FALSE(MakeLabel("{text: 'Ünïcödé ñ 中文 <sprite name=Coins>'}").HasMissingGlyphs());
    EXPECT_TRUE(MakeLabel("{text: '🦒'}").HasMissingGlyphs());
}

}  // namespace
}  // namespace engine
