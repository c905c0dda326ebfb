/*
 * Turns text into a flat list of characters, each carrying its own copy of the style in force. The
 * parser goes through the UTF-8 bytes once and tries what stands between '<' and the next '>' as a
 * tag. Tags change the current scale, color or weight, which is then stamped on the characters
 * that follow. Plain text takes a separate path that decodes without looking for tags.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t OBJECT_REPLACEMENT = 0xFFFC;

std::string_view Unquoted(std::string_view value) {
    // Each kind is taken off either end on its own, so an opening curly quote and a closing one go
    // in different rounds. Sizes are in bytes, as a curly quote takes three.
    for (const std::string_view quote : {"\"", "“", "”"}) {
        if (value.starts_with(quote)) value.remove_prefix(quote.size());
        if (value.ends_with(quote)) value.remove_suffix(quote.size());
    }
    return value;
}

std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    return Unquoted(tag.substr(prefix.size()));
}

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> NAMED[] = {
        {"black", 0x000000}, {"white", 0xFFFFFF}, {"red", 0xFF0000},
        {"green", 0x00FF00}, {"blue", 0x0000FF},  {"yellow", 0xFFEB04},
    };
    for (const auto& [name, rgb] : NAMED) {
        if (text == name) return Color::FromHex(rgb);
    }
    return Color::Parse(text);
}

std::optional<float> ParseScale(std::string_view text, float fontSize) {
    const bool isPercentage = text.ends_with('%');
    if (isPercentage) text.remove_suffix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both forms end up relative to the label: "50%" gives 0.5, and so does "24" at font size 48.
    // A font size of 0 gives no finite result and is refused below.
    const float scale = value / (isPercentage ? 100 : fontSize);
    // The number must use up the whole text, so "12px" is no size.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(scale) || scale < 0) return {};
    return scale;
}

class Parser {
public:
    explicit Parser(float fontSize) : m_FontSize(fontSize) {}

    std::vector<RichCharacter> Parse(std::string_view text) && {
        for (std::size_t offset = 0; offset < text.size();) {
            const std::size_t close = text[offset] == '<' ? text.find('>', offset) : text.npos;
            // A refused tag costs only its '<'. In "a < b <b>", the first attempt reads " b <b"
            // and fails, yet the real tag is still found later.
            if (close != text.npos && ApplyTag(text.substr(offset + 1, close - offset - 1))) {
                offset = close + 1;
            } else if (const char32_t code = utf8::Next(text, offset); code != U'\r') {
                Add(code == U'\t' ? U' ' : code);
            }
        }
        return std::move(m_Characters);
    }

private:
    void Add(char32_t code, std::string_view sprite = {}) {
        m_Characters.push_back({code, std::string(sprite), m_Scales.back(), m_Colors.back(), m_IsBold});
    }

    /// False when it is no tag of ours.
    bool ApplyTag(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Bold is a flag, not a stack: one closing tag ends it however often it was opened.
            m_IsBold = tag == "b";
        } else if (tag == "br") {
            Add(U'\n');
        } else if (tag == "/color") {
            // The bottom entry is the default and stays, so a stray closing tag cannot leave the
            // stack empty for Add.
            if (m_Colors.size() > 1) m_Colors.pop_back();
        } else if (tag == "/size") {
            if (m_Scales.size() > 1) m_Scales.pop_back();
        } else if (const auto name = ValueOf(tag, "sprite name="); name && !name->empty()) {
            // The sprite travels as one character with a placeholder code, so it takes one place
            // in the list.
            Add(OBJECT_REPLACEMENT, *name);
        } else if (const auto color = ParseColor(ValueOf(tag, "color=").value_or(""))) {
            m_Colors.push_back(color);
        } else if (const auto scale = ParseScale(ValueOf(tag, "size=").value_or(""), m_FontSize)) {
            // Nested sizes replace one another and do not multiply.
            m_Scales.push_back(*scale);
        } else {
            return false;
        }
        return true;
    }

    float m_FontSize;
    std::vector<RichCharacter> m_Characters;
    std::vector<float> m_Scales{1};
    std::vector<std::optional<Color>> m_Colors{std::nullopt};
    bool m_IsBold = false;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize) {
    return Parser(fontSize).Parse(text);
}

std::vector<RichCharacter> ParsePlainText(std::string_view text) {
    std::vector<RichCharacter> characters;
    for (const char32_t code : utf8::Decode(text)) characters.push_back({.code = code});
    return characters;
}

}  // namespace engine
