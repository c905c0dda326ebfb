#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Every text in the program is UTF-8. Nothing here reads the C locale.
namespace engine::utf8 {

/// Stands in for bytes that are not UTF-8.
inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// False for surrogates and for anything beyond U+10FFFF.
constexpr bool IsScalar(char32_t codePoint) {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

/// Reads the character at `offset`, which must lie inside `text`, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// Casing covers Latin with its accents, Greek and Cyrillic, one character for one: "ß" stays as it is.
char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);

}  // namespace engine::utf8
