/*
 * Steps a 32-bit state by a multiplication and turns each new state into a float, from which the
 * integer and index draws are scaled. A draw takes exactly one step, so the order and number of
 * calls decide all later results.
 */
#include "core/random/LehmerRandom.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Static.h"
#include "engine/math/Math.h"
#include "engine/time/Calendar.h"

namespace Tarnwell::SeededRandom {

LehmerRandom& LehmerRandom::GlobalInstance() {
    static constinit engine::Static<LehmerRandom> instance;
    return *instance;
}

void LehmerRandom::SetSeedFromTime() {
    using namespace std::chrono;
    constexpr local_days START_OF_YEAR_ONE(year(1) / January / 1);
    SetSeed(static_cast<std::uint32_t>((engine::Calendar::LocalNow() - START_OF_YEAR_ONE).count()));
}

std::uint32_t LehmerRandom::GetRandomUInt() const {
    // The product keeps only its low 32 bits: state 16 gives 4471524368 - 4294967296 = 176557072.
    // A wider type would give other layouts.
    const std::uint32_t product = m_Current * RNG_NP1;
    return product >= RNG_NP2 ? product - RNG_NP2 : product;
}

float LehmerRandom::Value() {
    m_Current = GetRandomUInt();
    return static_cast<float>(m_Current) * 0x1p-32f;
}

int LehmerRandom::Range(int min, int max) {
    // In unsigned arithmetic, because a span wider than an int wraps around.
    const auto span = static_cast<int>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    // A span of 10 and a Value of 0.37 give 3.7, and so an offset of 3.
    const int offset = engine::FloorToInt(Value() * static_cast<float>(span));
    return static_cast<int>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>(offset));
}

float LehmerRandom::Range(float min, float max) {
    return (max - min) * Value() + min;
}

std::size_t LehmerRandom::Index(std::size_t count) {
    const int drawn = Range(0, static_cast<int>(count));
    if (count == 0) throw std::out_of_range("There is nothing to pick from");
    return std::min<std::size_t>(drawn, count - 1);
}

}  // namespace Tarnwell::SeededRandom
