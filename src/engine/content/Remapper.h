#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// While a tree of objects is copied, points references into the source at their counterparts in the copy.
class Remapper {
public:
    void Add(const Trackable& source, Trackable& copy);
    /// Call once, after the last `Add`.
    void Seal();

    template <class T>
    void Apply(Ref<T>& ref) const {
        const Pair* pair = ref ? Find(ref.m_Life.slot) : nullptr;
        if (!pair) return;
        // Source and copy have the same dynamic type, so `T` lies at the same offset in both, complete or not.
        const auto offset = reinterpret_cast<const char*>(ref.m_Target) - reinterpret_cast<const char*>(pair->source);
        ref.m_Target = reinterpret_cast<T*>(reinterpret_cast<char*>(pair->copy) + offset);
        ref.m_Life = pair->copy->m_Life;
    }

private:
    struct Pair {
        std::uint32_t slot;
        const Trackable* source;
        Trackable* copy;
    };

    const Pair* Find(std::uint32_t slot) const;

    std::vector<Pair> m_Pairs;
};

}  // namespace engine
