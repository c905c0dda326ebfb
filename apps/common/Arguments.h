/*
 * Holds the words of a command line and removes each as a caller asks for it, so whatever remains
 * at the end was not understood. A caller takes flags and options by name, then bare words, and
 * finishes with RequireNoMore, which turns a leftover into an error.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/text/Numbers.h"

/// A command line, from which a program takes what it knows. Whatever is wrong with it throws `UsageError`.
class Arguments {
public:
    struct UsageError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    Arguments(int count, char** words) : m_Words(words + 1, words + count) {}

    bool TakeFlag(std::string_view name) { return std::erase(m_Words, name) > 0; }

    // Takes the first occurrence, with the next word as its value even if that starts with a dash.
    // A second occurrence stays behind for RequireNoMore to refuse.
    std::optional<std::string> TakeText(std::string_view name) {
        const auto option = std::ranges::find(m_Words, name);
        if (option == m_Words.end()) return std::nullopt;
        if (option + 1 == m_Words.end()) throw UsageError(std::string(name) + " needs a value");
        std::string value = option[1];
        m_Words.erase(option, option + 2);
        return value;
    }

    template <class T>
    T TakeNumber(std::string_view name, T fallback, T min) {
        const auto text = TakeText(name);
        if (!text) return fallback;
        const auto number = engine::TryParseNumber<T>(*text);
        // The negated comparison refuses NaN as well. The fallback is not held to the minimum, so
        // a caller can use a lower one to mean "not given".
        if (!number || !(*number >= min)) throw UsageError(std::string(name) + " cannot be " + *text);
        return *number;
    }

    /// "540x960".
    engine::Vec2i TakeSize(std::string_view name, engine::Vec2i fallback) {
        const auto text = TakeText(name);
        if (!text) return fallback;
        const auto sides = engine::Split(*text, 'x');
        // Text that is no number becomes 0 and fails the test for at least 1. The size is tested
        // before this lambda is called, so a lone "540" is refused without reading a second side.
        const auto side = [&](std::size_t i) { return engine::TryParseNumber<int>(sides[i]).value_or(0); };
        if (sides.size() != 2 || side(0) < 1 || side(1) < 1)
            throw UsageError(std::string(name) + " cannot be " + *text);
        return {side(0), side(1)};
    }

    /// The first word that is no option. Take the options first.
    std::optional<std::string> TakeWord() {
        if (m_Words.empty() || m_Words.front().starts_with('-')) return std::nullopt;
        std::string word = m_Words.front();
        m_Words.erase(m_Words.begin());
        return word;
    }

    void RequireNoMore() const {
        if (!m_Words.empty()) throw UsageError("unexpected " + m_Words.front());
    }

private:
    std::vector<std::string> m_Words;
};
