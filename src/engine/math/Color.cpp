/*
 * Turns hexadecimal color text into a Color, or into nothing if the text is malformed.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means that a character was not a hexadecimal digit.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into 0xFF0000 and an alpha of 128/255, about 0.5.
    return text.size() == 7 ? FromHex(digits) : FromHex(digits >> 8, (digits & 0xFF) / 255.0f);
}

}  // namespace engine
