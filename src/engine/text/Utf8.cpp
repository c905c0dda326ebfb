/*
 * Decodes and encodes UTF-8 one character at a time, and builds casing and white space tests on
 * that. Whole texts go through Next and Append, so malformed bytes come out as REPLACEMENT instead
 * of stopping the work. Casing searches one table of capitals in both directions.
 */
#include "engine/text/Utf8.h"

namespace engine::utf8 {
namespace {

/// Capitals from `first` to `last`, every `stride`th character, whose small letters lie `offset` further on.
struct CaseRange {
    char32_t first;
    char32_t last;
    int offset;
    // 2 where capitals and small letters alternate, as in Ā, ā, Ă, ă.
    int stride = 1;

    bool Holds(char32_t capital) const {
        return capital >= first && capital <= last && (capital - first) % stride == 0;
    }
};

// The gaps matter: × would pair with ÷, and İ with ı. The alternating Latin ranges are also split
// where capitals change between even and odd code points.
constexpr CaseRange CASE_RANGES[] = {
    {U'A', U'Z', 32},   {U'À', U'Ö', 32},   {U'Ø', U'Þ', 32},   {U'Ā', U'Į', 1, 2},         {U'Ĳ', U'Ķ', 1, 2},
    {U'Ĺ', U'Ň', 1, 2}, {U'Ŋ', U'Ŷ', 1, 2}, {U'Ź', U'Ž', 1, 2}, {U'Ÿ', U'Ÿ', 0xFF - 0x178}, {U'Α', U'Ρ', 32},
    {U'Σ', U'Ϋ', 32},   {U'Ѐ', U'Џ', 80},   {U'А', U'Я', 32},
};

std::string Map(std::string_view text, char32_t (*change)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) Append(result, change(Next(text, offset)));
    return result;
}

}  // namespace

// Moves on by at least one byte, so loops over malformed text end.
char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text.at(offset++));
    if (lead < 0x80) return lead;
    // These are stray trailing bytes, leads of overlong forms, or leads beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT;

    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the payload of the lead: for "é", C3 A9, it leaves 3, and 3 << 6 | 0x29 is
    // U+00E9.
    char32_t codePoint = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a
        // character of its own.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return REPLACEMENT;
        codePoint = codePoint << 6 | (text[offset++] & 0x3F);
    }
    // Refuses overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    constexpr char32_t SMALLEST_FOR_LENGTH[] = {0, 0x80, 0x800, 0x10000};
    return codePoint >= SMALLEST_FOR_LENGTH[trailing] && IsScalar(codePoint) ? codePoint : REPLACEMENT;
}

void Append(std::string& text, char32_t codePoint) {
    if (!IsScalar(codePoint)) codePoint = REPLACEMENT;
    const int trailing = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    constexpr char32_t LEAD[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(LEAD[trailing] | codePoint >> (6 * trailing));
    // Six bits a byte, highest first: U+00E9 gives C3, then A9.
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) result += Next(text, offset);
    return result;
}

std::string Encode(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char32_t codePoint : text) Append(result, codePoint);
    return result;
}

char32_t ToUpper(char32_t codePoint) {
    for (const CaseRange& range : CASE_RANGES) {
        // A code point smaller than the offset wraps to a huge unsigned value, which no range
        // holds.
        if (range.Holds(codePoint - range.offset)) return codePoint - range.offset;
    }
    return codePoint;
}

char32_t ToLower(char32_t codePoint) {
    for (const CaseRange& range : CASE_RANGES) {
        if (range.Holds(codePoint)) return codePoint + range.offset;
    }
    return codePoint;
}

std::string ToUpper(std::string_view text) {
    // The parameter type of Map picks the overload for single characters.
    return Map(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return Map(text, ToLower);
}

bool IsWhiteSpace(char32_t codePoint) {
    constexpr std::u32string_view SINGLES = U" \x85\xA0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (codePoint >= U'\t' && codePoint <= U'\r') || (codePoint >= 0x2000 && codePoint <= 0x200A) ||
           SINGLES.find(codePoint) != std::u32string_view::npos;
}

}  // namespace engine::utf8
