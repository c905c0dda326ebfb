#pragma once

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "engine/content/TypeInfo.h"

namespace Tarnwell::SerializableDictionaries::V2 {

/// A map that keeps its authored list of pairs in step, so that the list can be saved at any moment.
/// Of a repeated key the first value counts.
///
///     m_Previews: [{Key: Coins, Value: ./Coins}, {Key: Video, Value: ./Video}]
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    struct KeyValuePair {
        TKey Key{};
        TValue Value{};

        bool operator==(const KeyValuePair&) const = default;
    };

    SerializableDictionary() = default;
    explicit SerializableDictionary(std::vector<KeyValuePair> authored) : list(std::move(authored)) {
        OnAfterDeserialize();
    }

    static SerializableDictionary FromContent(const engine::Value& content) {
        std::vector<KeyValuePair> authored;
        for (const engine::Value& item : content.Items()) {
            item.AllowOnly({"Key", "Value"});
            authored.push_back({item["Key"].As<TKey>(), item["Value"].As<TValue>()});
        }
        return SerializableDictionary(std::move(authored));
    }

    void Remap(const engine::Remapper& remapper) {
        for (KeyValuePair& entry : list) engine::RemapRefs(entry.Value, remapper);
        for (Pair& pair : dict) engine::RemapRefs(pair.second, remapper);
    }

    /// The list is always current.
    void OnBeforeSerialize() const {}
    void OnAfterDeserialize() {
        dict.Clear();
        indexByKey.clear();
        keyCollision = false;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!IsAbsent(list[i].Key) && indexByKey.emplace(list[i].Key, i).second) {
                dict.Add(list[i].Key, list[i].Value);
            } else {
                keyCollision = true;
            }
        }
    }

    /// The stored form. It also holds the entries that the map left out.
    const std::vector<KeyValuePair>& List() const { return list; }
    /// Whether the authored list had a repeated or an empty key.
    bool KeyCollision() const { return keyCollision; }

    int Count() const { return dict.Count(); }
    std::vector<TKey> Keys() const { return dict.Keys(); }
    std::vector<TValue> Values() const { return dict.Values(); }

    /// Throws std::out_of_range for a missing key.
    const TValue& operator[](const TKey& key) const { return dict.At(key); }
    /// Null for a missing key.
    const TValue* TryGetValue(const TKey& key) const { return dict.Find(key); }
    bool ContainsKey(const TKey& key) const { return dict.Find(key) != nullptr; }

    void Set(TKey key, TValue value) {
        if (!ContainsKey(key)) return Add(std::move(key), std::move(value));
        dict.At(key) = value;
        list[indexByKey.at(key)].Value = std::move(value);
    }

    /// Throws std::invalid_argument for a key that is there already.
    void Add(TKey key, TValue value) {
        dict.Add(key, value);
        indexByKey[key] = list.size();
        list.push_back({std::move(key), std::move(value)});
    }

    bool Remove(TKey key) {
        if (!dict.Remove(key)) return false;
        const std::size_t position = indexByKey.extract(key).mapped();
        list.erase(list.begin() + position);
        UpdateIndexLookup(position);
        return true;
    }

    void Clear() {
        dict.Clear();
        list.clear();
        indexByKey.clear();
    }

    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && dict.At(pair.first) == pair.second; }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

    /// An empty span is an array all the same: it takes an empty map.
    void CopyTo(std::span<Pair> array, int arrayIndex) const {
        if (arrayIndex < 0) throw std::out_of_range("The starting array index cannot be negative.");
        if (std::ssize(array) - arrayIndex < Count()) {
            throw std::invalid_argument("The destination array has fewer elements than the collection.");
        }
        std::copy(begin(), end(), array.begin() + arrayIndex);
    }
    void CopyTo(std::nullptr_t, int) const { throw std::invalid_argument("The array cannot be null."); }

    auto begin() const { return dict.begin(); }
    auto end() const { return dict.end(); }

    bool IsReadOnly = false;  ///< A note for tools; no operation heeds it.

private:
    /// Only an asset, as a key, can be missing.
    static bool IsAbsent([[maybe_unused]] const TKey& key) {
        if constexpr (requires { key.get(); }) {
            return !key;
        } else {
            return false;
        }
    }

    /// Goes by the index and not by the list, in which a key may occur twice.
    void UpdateIndexLookup(std::size_t removedIndex) {
        for (auto& [key, position] : indexByKey) {
            if (position > removedIndex) --position;
        }
    }

    std::vector<KeyValuePair> list;
    std::unordered_map<TKey, std::size_t> indexByKey;
    OrderedMap<TKey, TValue> dict;
    bool keyCollision = false;
};

}  // namespace Tarnwell::SerializableDictionaries::V2
