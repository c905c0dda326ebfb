#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Tarnwell::SeededRandom {

/// The generator that lays out levels: one seed, one layout. Every level depends on its exact arithmetic, its rounding
/// and the number of steps a call takes, so none of them may be improved.
class LehmerRandom {
public:
    static constexpr std::uint32_t RNG_NP1 = 279470273;   ///< The multiplier.
    static constexpr std::uint32_t RNG_NP2 = 4294967291;  ///< Products from here on wrap around to 0.

    /// Seeded from the clock at its first use. Helpers fall back on it when they are given no generator.
    static LehmerRandom& GlobalInstance();
    static LehmerRandom& OrGlobal(LehmerRandom* random) { return random ? *random : GlobalInstance(); }

    LehmerRandom() { SetSeedFromTime(); }
    explicit LehmerRandom(std::uint32_t seed) { SetSeed(seed); }

    void SetSeedFromTime();
    /// A state of 0 stays 0 for ever.
    void SetSeed(std::uint32_t seed) { m_Seed = m_Current = seed; }
    void SetCurrent(std::uint32_t current) { m_Current = current; }
    std::uint32_t Seed() const { return m_Seed; }
    std::uint32_t Current() const { return m_Current; }

    /// Takes a step. From 0 to 1, both included: the highest states round up to 1.
    float Value();
    /// Takes a step. Below `max`, but for about one draw in 30 million: pick from a list with Index.
    int Range(int min, int max);
    float Range(float min, float max);
    /// Range(0, count), held below `count`. Takes its step and then throws std::out_of_range when `count` is 0.
    std::size_t Index(std::size_t count);
    /// The next state, without taking the step.
    std::uint32_t GetRandomUInt() const;

private:
    std::uint32_t m_Seed = 0;
    std::uint32_t m_Current = 0;
};

namespace SeededRandomExtensions {

/// A cyclic shuffle, in one draw fewer than there are items: none stays where it was.
template <class T>
void Shuffle(std::vector<T>& list, LehmerRandom* lehmerRandom = nullptr) {
    LehmerRandom& random = LehmerRandom::OrGlobal(lehmerRandom);
    using std::swap;
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) swap(list.at(random.Range(0, i)), list[i]);
}

}  // namespace SeededRandomExtensions
}  // namespace Tarnwell::SeededRandom
