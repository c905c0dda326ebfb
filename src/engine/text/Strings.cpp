/*
 * Trims, splits and replaces in UTF-8 text. Trimming and splitting return views, so the caller's
 * text must outlive them, while replacing builds a new string.
 */
#include "engine/text/Strings.h"

#include "engine/text/Utf8.h"

namespace engine {

std::string_view TrimStart(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 0;
        if (!utf8::IsWhiteSpace(utf8::Next(text, length))) break;
        text.remove_prefix(length);
    }
    return text;
}

// Scans from the start because utf8::Next reads only forwards; `kept` is the end of the last
// character that is not white space.
std::string_view TrimEnd(std::string_view text) {
    std::size_t kept = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        if (!utf8::IsWhiteSpace(utf8::Next(text, offset))) kept = offset;
    }
    return text.substr(0, kept);
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 without shortening the text, and the loop would never
    // end.
    if (!from.empty()) {
        for (std::size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
            result.append(text.substr(0, at)).append(to);
        }
    }
    return result.append(text);
}

}  // namespace engine
