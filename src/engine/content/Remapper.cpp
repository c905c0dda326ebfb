/*
 * Pairs each source with its copy under the source's slot; `Seal` sorts the pairs, and the binary
 * search in `Find` relies on that order.
 */
#include "engine/content/Remapper.h"

#include <algorithm>

namespace engine {

void Remapper::Add(const Trackable& source, Trackable& copy) {
    m_Pairs.push_back({source.m_Life.slot, &source, &copy});
}

void Remapper::Seal() {
    std::ranges::sort(m_Pairs, {}, &Pair::slot);
}

const Remapper::Pair* Remapper::Find(std::uint32_t slot) const {
    const auto pair = std::ranges::lower_bound(m_Pairs, slot, {}, &Pair::slot);
    return pair != m_Pairs.end() && pair->slot == slot ? &*pair : nullptr;
}

}  // namespace engine
