/*
 * Chooses at compile time how a C++ type is filled from a content value, and how the references
 * inside it are redirected afterwards. Containers handle their own shape and hand their items back
 * to the codec of the item type, so nested types work without extra code. Work that needs no
 * template is declared in `detail` and gets the wanted type as a `Type`, a `type_info` or a
 * `Matcher`. Reading comes first; remapping then works on the finished object.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/content/Asset.h"
#include "engine/content/Remapper.h"
#include "engine/content/Type.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace engine {

template <class T>
const Type& TypeOf();

// Looks only for the name, so a class that inherits `Describe` from its base passes too.
template <class T>
concept Described = requires {
    &T::Describe;
};

namespace detail {

/// Tells whether an object or a component is what a reference wants.
using Matcher = bool (*)(const Trackable&);

// Its address serves as a `Matcher`, which lets code outside templates test for T without knowing
// it.
template <class T>
bool Is(const Trackable& candidate) {
    return dynamic_cast<const T*>(&candidate) != nullptr;
}

/// Empty for a null value; more than one only for a path that ends in `*`.
std::vector<Trackable*> ResolveRefs(const Value& value, Matcher matches, const std::type_info& wanted);
std::shared_ptr<Asset> ReadAsset(const Value& value, const Type& wanted, Matcher matches);
int ReadEnum(const Value& value, const EnumInfo& info);
long long ReadInteger(const Value& value, long long min, unsigned long long max);

void ReadPlain(const Value& value, bool& target);
void ReadPlain(const Value& value, float& target);
void ReadPlain(const Value& value, double& target);
void ReadPlain(const Value& value, std::string& target);
void ReadPlain(const Value& value, Vec2& target);
void ReadPlain(const Value& value, Vec3& target);
void ReadPlain(const Value& value, Vec4& target);
void ReadPlain(const Value& value, Vec2i& target);
void ReadPlain(const Value& value, Vec3i& target);
void ReadPlain(const Value& value, Quat& target);
void ReadPlain(const Value& value, Color& target);
void ReadPlain(const Value& value, Rect& target);

}  // namespace detail

/// How a type is read from content. Known: bool, numbers, strings, vectors (one number fills all), `Quat` (Euler
/// angles), `Color`, `Rect`, enums with `ENGINE_ENUM`, `Ref`, shared assets, and vectors, arrays, pairs, maps and
/// optionals of those. A type of your own has either `static T FromContent(const Value&)` or, as a record of fields,
/// `Describe`. One with `FromContent` that holds references also has `void Remap(const Remapper&)`, which calls
/// `RemapRefs` on them.
template <class T>
struct Codec {
    // The order of the branches matters: a type with both `FromContent` and `Describe` is read by
    // `FromContent`. Integers leave out bool, which would otherwise be parsed as a number instead
    // of true or false.
    static void Read(const Value& value, T& target) {
        if constexpr (requires { T::FromContent(value); }) {
            target = T::FromContent(value);
        } else if constexpr (Described<T>) {
            // The fields are written into the existing object, and only then does the type's
            // finishing step run, so that step sees all the values read here.
            TypeOf<T>().Read(&target, value);
            TypeOf<T>().FinishLoading(&target);
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(NamedEnum<T>, "give the enum its names with ENGINE_ENUM");
            target = static_cast<T>(detail::ReadEnum(value, EnumInfoOf<T>()));
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            using Limits = std::numeric_limits<T>;
            // The limits of T guard the cast: for an unsigned 8-bit target the range is 0 to 255,
            // so 256 fails instead of wrapping to 0.
            target = static_cast<T>(detail::ReadInteger(value, Limits::min(), Limits::max()));
        } else {
            detail::ReadPlain(value, target);
        }
    }

    // A type's own `Remap` takes precedence over its described fields. Types with neither, such as
    // numbers and strings, are left alone.
    static void Remap([[maybe_unused]] T& target, [[maybe_unused]] const Remapper& remapper) {
        if constexpr (requires { target.Remap(remapper); }) {
            target.Remap(remapper);
        } else if constexpr (Described<T>) {
            TypeOf<T>().RemapFields(&target, remapper);
            // The finishing step runs here again after `Read` has run it, so it must tolerate
            // being repeated on the same object.
            TypeOf<T>().FinishLoading(&target);
        }
    }
};

// Deduces the type, so that codecs and hand-written `Remap` methods can descend without naming it.
// A vector of pairs that hold a `Ref` goes from the vector codec to the pair codec and ends at
// `Remapper::Apply`.
template <class T>
void RemapRefs(T& target, const Remapper& remapper) {
    Codec<T>::Remap(target, remapper);
}

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& target) {
        // A null value finds nothing and gives an empty reference. A path that fits nothing has
        // already failed inside `ResolveRefs`, so an empty result here means null.
        const auto found = detail::ResolveRefs(value, &detail::Is<T>, typeid(T));
        if (found.size() > 1) value.Fail("the path names several objects");
        target = found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    static void Remap(Ref<T>& target, const Remapper& remapper) { remapper.Apply(target); }
};

template <class T>
struct Codec<std::vector<Ref<T>>> {
    static void Read(const Value& value, std::vector<Ref<T>>& target) {
        target.clear();
        for (const Value& item : value.Items()) {
            // `ResolveRefs` returns nothing for null, so without this line the item would vanish
            // and later ones would move up.
            if (item.IsNull()) target.emplace_back();
            for (Trackable* found : detail::ResolveRefs(item, &detail::Is<T>, typeid(T))) {
                target.emplace_back(dynamic_cast<T*>(found));
            }
        }
    }
    static void Remap(std::vector<Ref<T>>& target, const Remapper& remapper) {
        for (Ref<T>& ref : target) remapper.Apply(ref);
    }
};

/// An asset is named by its path, or written in place as a map.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& value, std::shared_ptr<T>& target) {
        using Plain = std::remove_const_t<T>;
        // The static cast relies on `ReadAsset` having tested the asset with the matcher. Const is
        // stripped first because types are looked up without it; the assignment puts it back.
        target = std::static_pointer_cast<Plain>(detail::ReadAsset(value, TypeOf<Plain>(), &detail::Is<Plain>));
    }
    // The asset is shared, so a copy keeps pointing to the same one and nothing inside it is
    // redirected.
    static void Remap(std::shared_ptr<T>&, const Remapper&) {}
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& target) {
        // A list replaces what the target held, including a list read from a base, whereas the map
        // codec below merges.
        target.clear();
        for (const Value& item : value.Items()) target.push_back(item.As<T>());
    }
    static void Remap([[maybe_unused]] std::vector<T>& target, [[maybe_unused]] const Remapper& remapper) {
        // Items that are not classes hold no references. The test also keeps the loop from being
        // compiled for `std::vector<bool>`, whose elements cannot bind to a `bool&`.
        if constexpr (std::is_class_v<T>) {
            for (T& item : target) RemapRefs(item, remapper);
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Value& value, std::array<T, N>& target) {
        const auto items = value.Items();
        // Checked before the loop, which indexes the items up to N without looking at their count.
        if (items.size() != N) value.Fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) items[i].ReadInto(target[i]);
    }
    static void Remap(std::array<T, N>& target, const Remapper& remapper) {
        for (T& item : target) RemapRefs(item, remapper);
    }
};

template <class A, class B>
struct Codec<std::pair<A, B>> {
    static void Read(const Value& value, std::pair<A, B>& target) {
        const auto items = value.Items();
        if (items.size() != 2) value.Fail("expected a list of 2");
        items[0].ReadInto(target.first);
        items[1].ReadInto(target.second);
    }
    static void Remap(std::pair<A, B>& target, const Remapper& remapper) {
        RemapRefs(target.first, remapper);
        RemapRefs(target.second, remapper);
    }
};

/// Entries are added to those of a base.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static void Read(const Value& value, std::map<std::string, T, Less>& target) {
        // Indexing creates a missing entry and reuses a present one. A base with a: 1, b: 2
        // followed by b: 3, c: 4 gives a: 1, b: 3, c: 4.
        for (const Value& entry : value.Entries()) entry.ReadInto(target[entry.Key()]);
    }
    static void Remap(std::map<std::string, T, Less>& target, const Remapper& remapper) {
        for (auto& entry : target) RemapRefs(entry.second, remapper);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& target) {
        // Null empties the optional, even if a base had set it. Any other value is read into a new
        // T, so nothing of the earlier one remains.
        target = value.IsNull() ? std::nullopt : std::optional<T>(value.As<T>());
    }
    static void Remap(std::optional<T>& target, const Remapper& remapper) {
        if (target) RemapRefs(*target, remapper);
    }
};

}  // namespace engine
