/*
 * Damages a text at random but repeatably, since each choice is drawn from the seeded generator
 * through Below. Mutate decides how many edits to make, and Edit picks one kind for each. Half of
 * the edits swap a number for an extreme one, and some swap a word for another from the same text;
 * the rest break characters or lines. RunsOf finds the numbers and words to swap.
 */
#include "support/Mutator.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace support {
namespace {

// The dot makes "1.5" one run. A minus sign is not part of it, so the sign in "-5" stays when the
// 5 is replaced.
constexpr std::string_view DIGITS = "0123456789.";
// With the underscore and slash included, an identifier or a path without an ending counts as one
// word.
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_/";
constexpr std::string_view PUNCTUATION = "{}[]<>()\"':;,&*#~-^\\/ \n";
// Values at and just past the 32-bit limits, past 64 bits and past the range of a float, besides
// non-numbers. The empty entry deletes the number.
constexpr std::string_view WILD_NUMBERS[] = {"0",
                                             "-1",
                                             "2147483647",
                                             "-2147483648",
                                             "2147483648",
                                             "99999999999999999999",
                                             "999",
                                             "1000000",
                                             "-1000000",
                                             "1e30",
                                             "-1e30",
                                             "1e-30",
                                             "1e300",
                                             "NaN",
                                             "Infinity",
                                             "0.5",
                                             ""};

struct Run {
    std::size_t start;
    std::size_t length;
};

// Finds the longest stretches made only of the given characters: digits in "a12b3" give {1, 2} and
// {4, 1}. A run that reaches the end has no following character, so its end is clamped to the
// text's size, and the next search then ends the loop.
std::vector<Run> RunsOf(std::string_view characters, const std::string& text) {
    std::vector<Run> runs;
    for (std::size_t start = text.find_first_of(characters); start != text.npos;) {
        const std::size_t end = std::min(text.find_first_not_of(characters, start), text.size());
        runs.push_back({start, end - start});
        start = text.find_first_of(characters, end);
    }
    return runs;
}

}  // namespace

Mutator Mutator::ForTest(std::uint64_t stream) {
    constexpr std::uint64_t STREAMS = 1'000'003;
    // Seed 0 leaves the stream number as it is, and seed 1 turns stream 2 into 1000005. Streams
    // below 1000003 therefore never share a seed with those of another run.
    return Mutator(stream + STREAMS * static_cast<std::uint64_t>(::testing::GTEST_FLAG(random_seed)));
}

std::string Mutator::Mutate(std::string text) {
    // One time in three there are two or three edits, otherwise one. Edit needs at least one
    // character, so the loop stops once an edit has emptied the text.
    for (std::size_t edits = Below(3) == 0 ? 2 + Below(2) : 1; edits > 0 && !text.empty(); --edits) Edit(text);
    return text;
}

void Mutator::Edit(std::string& text) {
    const std::size_t at = Below(text.size());
    // With no newline before it, rfind gives npos, and adding 1 wraps to 0, the start of the text.
    const std::size_t lineStart = text.rfind('\n', at) + 1;
    // The newline is added even to a last line that lacks one, so doubling "b" in "a\nb" gives
    // "a\nb\nb". When erasing, the extra character is harmless because erase stops at the end of
    // the text.
    const std::string line = text.substr(lineStart, text.find('\n', lineStart) - lineStart) + '\n';
    switch (Below(16)) {
        case 0:
            text[at] = static_cast<char>(Below(256));
            break;
        case 1:
            text.insert(at, 1, PUNCTUATION[Below(PUNCTUATION.size())]);
            break;
        case 2:
            text.erase(at, 1 + Below(12));
            break;
        case 3:
            text.resize(at);
            break;
        case 4:
            text.erase(lineStart, line.size());
            break;
        case 5:
            text.insert(lineStart, line);
            break;
        case 6:
        case 7:
            ReplaceWord(text);
            break;
        default:
            // Takes 8 of the 16 draws, since numbers can change wildly while the syntax stays
            // whole.
            ReplaceNumber(text);
    }
}

void Mutator::ReplaceNumber(std::string& text) {
    std::vector<Run> numbers = RunsOf(DIGITS, text);
    // Drops runs that begin with a dot, such as the one in ".yaml", which are not numbers.
    std::erase_if(numbers, [&](const Run& run) { return text[run.start] == '.'; });
    if (numbers.empty()) return ReplaceWord(text);
    const Run number = numbers[Below(numbers.size())];
    text.replace(number.start, number.length, WILD_NUMBERS[Below(std::size(WILD_NUMBERS))]);
}

/// By another word of the same text, which has a fair chance to mean something.
void Mutator::ReplaceWord(std::string& text) {
    const std::vector<Run> words = RunsOf(LETTERS, text);
    if (words.empty()) return;
    const Run target = words[Below(words.size())];
    const Run source = words[Below(words.size())];
    // substr makes a copy before the text changes, so overlapping runs do no harm. Target and
    // source may be the same word, and then nothing changes.
    text.replace(target.start, target.length, text.substr(source.start, source.length));
}

}  // namespace support
