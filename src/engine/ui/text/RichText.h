#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// One character, or one inline sprite, with the style that the tags around it give.
struct RichCharacter {
    char32_t code = 0;
    std::string sprite;  ///< The name in a sprite tag; empty for a character.
    float scale = 1;     ///< Of the label's font size.
    std::optional<Color> color;
    bool bold = false;
};

/// Understands <b>, <br>, <color=red>, <color=#RRGGBB>, <size=48>, <size=50%> and <sprite name="Coins">, the last with
/// straight, curly or no quotes. Anything else, a lone '<' included, is text.
std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize);

/// Every character as it stands, for text that a player typed.
std::vector<RichCharacter> ParsePlainText(std::string_view text);

}  // namespace engine
