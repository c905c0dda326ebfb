/*
 * Turns bytes into Base64 and back through a small bit buffer: encoding takes in 8 bits and gives
 * out 6, decoding the reverse. Bits already used stay above `bitCount` and are masked or cast
 * away.
 */
#include "engine/text/Base64.h"

namespace engine {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr const char* NOT_BASE64 = "The text is not valid Base64";

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        // The byte 77 gives 77 >> 2 = 19, "T", and leaves two bits.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += ALPHABET[bits >> (bitCount - 6) & 63];
    }
    // The leftover bits are filled up with zeros on the right: for 77 they make 16, "Q", and
    // padding completes "TQ==".
    if (bitCount > 0) text += ALPHABET[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::vector<std::uint8_t> DecodeBase64(std::string_view text) {
    std::string symbols(text);
    std::erase_if(symbols, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (symbols.size() % 4 != 0) throw FormatError(NOT_BASE64);
    // A third "=" stays in and fails the alphabet lookup below.
    for (int padding = 0; padding < 2 && symbols.ends_with('='); ++padding) symbols.pop_back();

    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char symbol : symbols) {
        const std::size_t value = ALPHABET.find(symbol);
        if (value == std::string_view::npos) throw FormatError(NOT_BASE64);
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        // "TQ" brings 12 bits: one byte, 77, comes out and the last four are dropped.
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
    return bytes;
}

}  // namespace engine
