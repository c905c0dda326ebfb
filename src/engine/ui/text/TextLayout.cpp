/*
 * Breaks styled characters into lines and shrinks text until it fits a box. Each line is broken
 * first, which sets the pens of its characters and yields the start of the next; then its trailing
 * blanks are cut and its baseline is set by its largest character. Fitting repeats the whole
 * layout at each smaller size, because the breaks move with the size.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr float MARGIN_EM = 0.15f;  ///< Above the first line's capitals and below the last baseline.
constexpr float TOLERANCE = 1e-3f;  ///< Relative: a box sized to its text must not lose it to rounding.

bool IsChinese(char32_t code) {
    // Unicode blocks from the CJK radicals to the unified ideographs, then compatibility
    // ideographs and full-width forms. Japanese kana fall within them too.
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NEVER_FIRST = U" !?:;,.)%，。、！？：；）》」』”’";
    constexpr std::u32string_view NEVER_LAST = U"(（《「『“‘";
    // These bans outrank the permissions below. As a space may not come first, a run of spaces
    // stays on the old line and the break falls after it.
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos) return false;
    return before == U' ' || before == U'-' || IsChinese(before) || IsChinese(after);
}

float AdvanceOf(const RichCharacter& character, Font& font, const TextStyle& style) {
    if (character.code == U'\n') return 0;
    const float em = character.sprite.empty() ? font.Advance(character.code) : INLINE_SPRITE_ADVANCE_EM;
    return (em + style.letterSpacing) * character.scale * style.fontSize;
}

/// Sets the pens of the line that starts at `begin`, and returns where the next line starts.
std::size_t BreakLine(std::span<const RichCharacter> text, std::size_t begin, Font& font, const TextStyle& style,
                      TextLayout& layout) {
    float pen = 0;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < text.size(); ++i) {
        layout.pens[i] = pen;
        if (text[i].code == U'\n') return i + 1;
        // Noted before the width is tested, so the character that overflows can itself start the
        // next line.
        if (i > begin && MayBreakBetween(text[i - 1].code, text[i].code)) lastBreak = i;

        pen += AdvanceOf(text[i], font, style);
        // Spaces may hang over the edge, as they are trimmed later. The first character is
        // accepted at any width, so each line makes progress and the caller's loop ends.
        if (pen > style.wrapWidth * (1 + TOLERANCE) && i > begin && text[i].code != U' ') {
            // Pens already set beyond the break are overwritten when the next line is laid out.
            if (lastBreak > begin) return lastBreak;
            layout.splitsWord = true;
            return i;
        }
    }
    return text.size();
}

}  // namespace

bool TextLayout::Fits(const Vec2& box) const {
    return !splitsWord && size.x <= box.x * (1 + TOLERANCE) && size.y <= box.y * (1 + TOLERANCE);
}

TextLayout LayOutText(std::span<const RichCharacter> text, Font& font, const TextStyle& style) {
    TextLayout layout{.fontSize = style.fontSize, .pens = std::vector<float>(text.size())};
    // A newline at the very end opens no further line.
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t next = BreakLine(text, begin, font, style, layout);
        TextLine line{begin, next};
        while (line.end > begin && (text[line.end - 1].code == U' ' || text[line.end - 1].code == U'\n')) --line.end;
        if (line.end > begin) line.width = layout.pens[line.end - 1] + AdvanceOf(text[line.end - 1], font, style);

        const auto characters = text.subspan(begin, next - begin);
        // The range holds at least one character, so there is a maximum. It includes the newline,
        // which gives an otherwise empty line its height.
        const float em = std::ranges::max_element(characters, {}, &RichCharacter::scale)->scale * style.fontSize;
        // At size 48 the first baseline lies at 0.85 * 48 = 40.8, and with a line height of 1.2
        // the second at 98.4.
        line.baseline = layout.lines.empty() ? (Font::CAP_HEIGHT + MARGIN_EM) * em
                                             : layout.lines.back().baseline + style.lineHeight * em;
        layout.size = {std::max(layout.size.x, line.width), line.baseline + MARGIN_EM * em};
        layout.lines.push_back(line);
        begin = next;
    }
    return layout;
}

TextLayout FitText(std::span<const RichCharacter> text, Font& font, TextStyle style, const Vec2& box,
                   float minFontSize) {
    constexpr float SHRINK_STEP = 0.96f;
    TextLayout layout = LayOutText(text, font, style);
    // Goes down in steps of 4 percent, 48 to 46.08 and so on, with the last step clamped to the
    // minimum. The layout at the minimum is returned even if it does not fit.
    while (!layout.Fits(box) && style.fontSize > minFontSize) {
        style.fontSize = std::max(minFontSize, style.fontSize * SHRINK_STEP);
        layout = LayOutText(text, font, style);
    }
    return layout;
}

}  // namespace engine
