#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/base/Debug.h"
#include "core/collections/OrderedMap.h"
#include "engine/content/TypeInfo.h"

namespace engine {
class AudioClip;
class Gradient;
class Sprite;
}  // namespace engine

namespace Tarnwell::SerializableDictionaries::V1 {

/// A map that is stored as two parallel arrays, and lists its pairs in the order they were added.
/// Of a repeated key the last value counts. With text keys, content may also write it as a plain map:
///
///     m_Prices: {keys: [hat, cape], values: [100, 250]}
///     m_Prices: {hat: 100, cape: 250}
template <class K, class V>
class SerializableDictionary {
public:
    using Pair = std::pair<K, V>;

    /// An empty dictionary that may be saved at once.
    template <class T = SerializableDictionary>
    static T New() {
        T created;
        created.OnAfterDeserialize();
        return created;
    }

    static SerializableDictionary FromContent(const engine::Value& content) {
        SerializableDictionary loaded;
        if (const auto keyList = content.Find("keys"); keyList && keyList->IsList()) {
            content.AllowOnly({"keys", "values"});
            keyList->ReadInto(loaded.keys);
            content["values"].ReadInto(loaded.values);
            if (loaded.values.size() < loaded.keys.size()) content.Fail("there are fewer values than keys");
        } else if constexpr (std::is_same_v<K, std::string>) {
            for (const engine::Value& entry : content.Entries()) {
                loaded.keys.push_back(entry.Key());
                loaded.values.push_back(entry.As<V>());
            }
        } else {
            content.Fail("expected the lists `keys` and `values`");
        }
        loaded.OnAfterDeserialize();
        return loaded;
    }

    void Remap(const engine::Remapper& remapper) {
        for (Pair& pair : dictionary) engine::RemapRefs(pair.second, remapper);
    }

    /// Moves the arrays into the map. Throws std::out_of_range at the first key that has no value.
    void OnAfterDeserialize() {
        AsDictionary().Clear();
        dictionary.Reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) dictionary.Set(keys[i], values.at(i));
        keys = std::vector<K>();
        values = std::vector<V>();
    }

    /// Copies the map into the arrays.
    void OnBeforeSerialize() {
        if (!std::exchange(m_IsLive, true)) return Debug::LogError("Null dictionary, creating new one to avoid errors");
        keys = Keys();
        values = Values();
    }

    OrderedMap<K, V>& AsDictionary() {
        m_IsLive = true;
        return dictionary;
    }

    int Count() const { return dictionary.Count(); }
    bool IsReadOnly() const { return false; }
    std::vector<K> Keys() const { return dictionary.Keys(); }
    std::vector<V> Values() const { return dictionary.Values(); }

    /// Throws std::out_of_range for a missing key: add with Set or Add.
    V& operator[](const K& key) { return dictionary.At(key); }
    const V& operator[](const K& key) const { return dictionary.At(key); }
    /// Null for a missing key.
    V* TryGetValue(const K& key) { return dictionary.Find(key); }
    const V* TryGetValue(const K& key) const { return dictionary.Find(key); }
    bool ContainsKey(const K& key) const { return dictionary.Find(key) != nullptr; }

    void Set(K key, V value) { AsDictionary().Set(std::move(key), std::move(value)); }
    /// Throws std::invalid_argument for a key that is there already.
    void Add(K key, V value) { AsDictionary().Add(std::move(key), std::move(value)); }
    bool Remove(const K& key) { return dictionary.Remove(key); }
    void Clear() { dictionary.Clear(); }

    void Add(const Pair& item) { Add(item.first, item.second); }
    /// These two look at the key only.
    bool Contains(const Pair& item) const { return ContainsKey(item.first); }
    bool Remove(const Pair& item) { return Remove(item.first); }
    /// This generation does not offer it: always throws std::logic_error.
    void CopyTo(std::span<Pair>, int) const { throw std::logic_error("CopyTo is not implemented"); }

    auto begin() { return dictionary.begin(); }
    auto end() { return dictionary.end(); }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

    /// The stored form: empty from a load until the next save.
    std::vector<K> keys;
    std::vector<V> values;

private:
    OrderedMap<K, V> dictionary;
    bool m_IsLive = false;  ///< Loaded, made by New or written to; until then saving would wipe the arrays.
};

using StringAudioDictionary = SerializableDictionary<std::string, std::shared_ptr<engine::AudioClip>>;
using StringBoolDictionary = SerializableDictionary<std::string, bool>;
using StringFloatDictionary = SerializableDictionary<std::string, float>;
using StringGradientDictionary = SerializableDictionary<std::string, engine::Gradient>;
using StringIntDictionary = SerializableDictionary<std::string, int>;
using StringSpriteDictionary = SerializableDictionary<std::string, std::shared_ptr<engine::Sprite>>;
using StringStringDictionary = SerializableDictionary<std::string, std::string>;

}  // namespace Tarnwell::SerializableDictionaries::V1
