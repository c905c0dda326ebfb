#pragma once

#include <span>
#include <vector>

#include "engine/ui/text/RichText.h"

namespace engine {

class Font;

inline constexpr float INLINE_SPRITE_EM = 1.05f;  ///< The side of an inline sprite.
inline constexpr float INLINE_SPRITE_ADVANCE_EM = 1.15f;

struct TextStyle {
    float fontSize = 48;
    float lineHeight = 1.2f;     ///< In em, from one baseline to the next.
    float letterSpacing = 0;     ///< In em.
    float wrapWidth = INFINITE;  ///< Lines break at spaces, after hyphens and between Chinese characters.
};

struct TextLine {
    std::size_t begin = 0;  ///< Index of its first character.
    std::size_t end = 0;    ///< Past its last one; blanks at the break are left out.
    float width = 0;
    float baseline = 0;  ///< Distance below the top of the block.
};

/// Text broken into lines. The block is as much higher than its capitals at the top as at the bottom, so that centring
/// the block centres them.
struct TextLayout {
    float fontSize = 0;
    Vec2 size;
    std::vector<TextLine> lines;
    std::vector<float> pens;  ///< For each character, its distance from the start of its line.
    bool splitsWord = false;  ///< Some word was wider than a line.

    bool Fits(const Vec2& box) const;
};

TextLayout LayOutText(std::span<const RichCharacter> text, Font& font, const TextStyle& style);

/// The layout at the largest size, from the style's down to `minFontSize`, that fits the box.
TextLayout FitText(std::span<const RichCharacter> text, Font& font, TextStyle style, const Vec2& box,
                   float minFontSize);

}  // namespace engine
