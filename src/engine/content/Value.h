#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
struct Node;

template <class T>
struct Codec;

/// A fault in a content file. The message names file, line and field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a content file that is being loaded. Do not keep one beyond the load.
/// Every accessor throws `ContentError` when the value has another shape.
class Value {
public:
    /// The objects from which references are looked up.
    struct Scope {
        SceneObject* self = nullptr;
        SceneObject* fileRoot = nullptr;
    };

    Value(const Node& node, Scope scope) : m_Node(&node), m_Scope(scope) {}

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    /// The items of a list.
    std::vector<Value> Items() const;
    /// The values of a map in authored order; each knows its `Key`. An empty value counts as an empty map.
    std::vector<Value> Entries() const;
    const std::string& Key() const;

    std::optional<Value> Find(std::string_view key) const;
    /// A key that must be there.
    Value operator[](std::string_view key) const;
    /// Fails on any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    template <class T>
    void ReadInto(T& target) const {
        Codec<T>::Read(*this, target);
    }
    template <class T>
    T As() const {
        T result{};
        ReadInto(result);
        return result;
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (const auto value = Find(key)) value->ReadInto(fallback);
        return fallback;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

    const Node& Source() const { return *m_Node; }
    const Scope& Where() const { return m_Scope; }

private:
    const Node* m_Node;
    Scope m_Scope;
};

}  // namespace engine
