/*
 * Times the hops of a random unlock and draws where each one lands, at most one per call.
 */
#include "meta/shop_package/Roulette.h"

#include <utility>

#include "engine/math/Random.h"

namespace Tarnwell::Shop {

Roulette::Roulette(float duration, float firstGap, engine::Curve gapGrowth, Refill refill)
    : m_Duration(duration), m_Gap(firstGap), m_GapGrowth(std::move(gapGrowth)), m_Refill(std::move(refill)) {}

std::optional<int> Roulette::Step(float deltaTime) {
    // Judges by the time before this frame, so the first call sees 0.
    const float now = std::exchange(m_Elapsed, m_Elapsed + deltaTime);
    if (now <= m_LastHop + m_Gap) return std::nullopt;
    // Moves on by the gap, not to the present, so a late frame does not delay later hops.
    m_LastHop += m_Gap;
    m_Gap += m_GapGrowth.Evaluate(now / m_Duration);

    // The refill must give at least one place, or the draw below throws.
    if (m_Places.empty()) m_Places = m_Refill();
    const int drawn = engine::Random().Range(0, static_cast<int>(m_Places.size()));
    const int place = m_Places.at(drawn);
    m_Places.erase(m_Places.begin() + drawn);
    return place;
}

}  // namespace Tarnwell::Shop
