#pragma once

#include <iterator>
#include <utility>

#include "engine/math/Random.h"

namespace CollectionExtensions {

/// A cyclic shuffle with the engine's cosmetic generator: no item stays where it was.
template <class List>
void Shuffle(List& list) {
    using std::swap;
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) swap(list[engine::Random().Range(0, i)], list[i]);
}

}  // namespace CollectionExtensions
