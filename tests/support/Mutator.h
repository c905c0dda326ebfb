#pragma once

#include <string>

#include "engine/math/Random.h"

namespace support {

/// Damages texts the way a bad disk, a careless hand or a cheat would. The same seed does the same damage.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : m_Random(seed) {}

    /// The test's own run of damage, number \p stream. A run with --gtest_random_seed=N does other damage, so that a
    /// long soak can try far more cases than the quick one.
    static Mutator ForTest(std::uint64_t stream);

    /// One to three edits. Most keep the syntax, so that the damage gets past the parser.
    std::string Mutate(std::string text);

private:
    void Edit(std::string& text);
    void ReplaceNumber(std::string& text);
    void ReplaceWord(std::string& text);
    std::size_t Below(std::size_t count) { return count == 0 ? 0 : m_Random.Next() % count; }

    engine::RandomGenerator m_Random;
};

}  // namespace support
