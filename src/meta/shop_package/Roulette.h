#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/collections/CollectionExtensions.h"
#include "engine/math/Curve.h"

namespace Tarnwell::Shop {

/// The hops of a shop's random unlock. They come ever more slowly, and use up one list of places before the next.
class Roulette {
public:
    /// Gives the places that the next hops may land on.
    using Refill = std::function<std::vector<int>()>;

    /// In seconds. `gapGrowth` is what each hop adds to the gap, over the progress from 0 to 1.
    Roulette(float duration, float firstGap, engine::Curve gapGrowth, Refill refill);

    bool IsOver() const { return m_Elapsed >= m_Duration; }
    /// Once a frame. Gives the place hopped to, if a hop was due.
    std::optional<int> Step(float deltaTime);

    /// The places of all cells but one, shuffled.
    template <class Cell>
    static std::vector<int> OtherPlaces(const std::vector<Cell>& cells, const Cell& current) {
        std::vector<int> places;
        for (int i = 0; i < std::ssize(cells); ++i) {
            if (cells[i] != current) places.push_back(i);
        }
        CollectionExtensions::Shuffle(places);
        return places;
    }

private:
    float m_Duration;
    float m_Gap;
    engine::Curve m_GapGrowth;
    Refill m_Refill;

    float m_Elapsed = 0;
    float m_LastHop = 0;
    std::vector<int> m_Places;
};

}  // namespace Tarnwell::Shop
