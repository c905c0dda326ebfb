#pragma once

#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/Debug.h"

namespace Tarnwell {

/// A hash map that lists its pairs in the order they were added. References to values last until a removal.
template <class K, class V>
class OrderedMap {
public:
    using Pair = std::pair<K, V>;

    int Count() const { return static_cast<int>(m_Pairs.size()); }
    void Reserve(std::size_t count) { m_Positions.reserve(count); }

    /// Null for a missing key.
    const V* Find(const K& key) const {
        const auto found = m_Positions.find(key);
        return found == m_Positions.end() ? nullptr : &m_Pairs[found->second].second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// Throws std::out_of_range for a missing key.
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range(Quoted(key) + " is not in the dictionary");
    }
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    /// Throws std::invalid_argument for a key that is there already.
    void Add(K key, V value) {
        if (!m_Positions.emplace(key, m_Pairs.size()).second) {
            throw std::invalid_argument(Quoted(key) + " is in the dictionary already");
        }
        m_Pairs.emplace_back(std::move(key), std::move(value));
    }

    void Set(K key, V value) {
        if (V* present = Find(key)) {
            *present = std::move(value);
        } else {
            Add(std::move(key), std::move(value));
        }
    }

    bool Remove(const K& key) {
        const auto removed = m_Positions.extract(key);
        if (!removed) return false;
        m_Pairs.erase(m_Pairs.begin() + removed.mapped());
        for (std::size_t i = removed.mapped(); i < m_Pairs.size(); ++i) m_Positions[m_Pairs[i].first] = i;
        return true;
    }

    void Clear() {
        m_Pairs.clear();
        m_Positions.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const Pair& pair : m_Pairs) keys.push_back(pair.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const Pair& pair : m_Pairs) values.push_back(pair.second);
        return values;
    }

    /// Values may be changed through these, keys must not be.
    auto begin() { return m_Pairs.begin(); }
    auto end() { return m_Pairs.end(); }
    auto begin() const { return m_Pairs.begin(); }
    auto end() const { return m_Pairs.end(); }

private:
    static std::string Quoted([[maybe_unused]] const K& key) {
        if constexpr (std::is_same_v<K, std::string> || std::is_integral_v<K> || engine::NamedEnum<K>) {
            return Debug::detail::Join("The key \"", key, "\"");
        } else {
            return "The key";
        }
    }

    std::deque<Pair> m_Pairs;
    std::unordered_map<K, std::size_t> m_Positions;
};

}  // namespace Tarnwell
