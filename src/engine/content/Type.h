#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "engine/content/Value.h"

namespace engine {

class Remapper;

/// What is known at run time of a component, an asset or a record. `TypeInfo` fills it; `TypeOf` gives it.
/// An `instance` is the address of an object of exactly this type.
class Type {
public:
    /// Calls one operation, with its argument already read, on a component that has it.
    using BoundOperation = std::function<void(Trackable&)>;

    explicit Type(const std::type_info& info);
    /// A type is known by its address.
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;
    // Out of line, so that each file that names a type need not compile its members' destruction.
    ~Type();

    const std::string& FullName() const { return m_FullName; }
    /// Small and dense: an index for tables by type.
    std::size_t Id() const { return m_Id; }
    /// By the bases that `Describe` declares, which some classes leave out: a lookup by type uses `KinshipTo`.
    bool IsA(const Type& other) const;

    /// Whether an instance of this type converts to `wanted` by `dynamic_cast`. That holds for every instance alike,
    /// so it is learnt from the first one asked about and then costs a load.
    enum class Kinship : std::uint8_t { Unknown, Is, IsNot };
    Kinship KinshipTo(const Type& wanted) const {
        return wanted.m_Id < m_Kinship.size() ? m_Kinship[wanted.m_Id] : Kinship::Unknown;
    }
    void LearnKinship(const Type& wanted, bool is) const;

    /// Null for an abstract type or a record.
    Trackable* Create() const { return m_Create ? m_Create() : nullptr; }
    bool MakesComponents() const { return m_Create && m_IsComponent; }
    /// Components that an object must have beside this one, those of the bases included.
    std::vector<const Type*> Required() const;

    /// Reads a whole map, but for the keys in `skipped`.
    void Read(void* instance, const Value& map, std::initializer_list<std::string_view> skipped = {}) const;
    void ReadField(void* instance, const Value& entry) const;
    void CopyFields(void* instance, const void* source) const;
    void RemapFields(void* instance, const Remapper& remapper) const;
    void FinishLoading(void* instance) const;

    bool HasOperation(std::string_view name) const;
    /// Throws when the operation is unknown or `argument` does not suit it.
    BoundOperation Bind(std::string_view name, const Value* argument) const;

    /// The file endings, other than ".yaml", that this asset is decoded from.
    const std::vector<std::string_view>& Endings() const { return m_Endings; }
    void Decode(void* instance, std::string bytes) const { m_Decode(instance, std::move(bytes)); }

private:
    template <class T>
    friend class TypeInfo;

    /// The bytes of a member or function pointer, so that a field costs no template beyond three small functions.
    using Erased = std::array<std::byte, 2 * sizeof(void*)>;

    struct Field {
        std::string_view name;
        Erased pointer;
        void (*read)(const Erased&, void* instance, const Value&);
        void (*copy)(const Erased&, void* instance, const void* source) = nullptr;
        void (*remap)(const Erased&, void* instance, const Remapper&) = nullptr;
    };

    struct Operation {
        std::string_view name;
        Erased pointer;
        BoundOperation (*bind)(const Erased&, const Value* argument);
    };

    const Operation* FindOperation(std::string_view name) const;
    // Out of line, so that each description need not compile the growing of the lists.
    void AddField(const Field& field);
    void AddOperation(const Operation& operation);
    void AddRequired(const Type& (*typeOf)());

    std::string m_FullName;
    std::size_t m_Id;
    const Type* m_Base = nullptr;
    void* (*m_ToBase)(void*) = nullptr;
    Trackable* (*m_Create)() = nullptr;
    bool m_IsComponent = false;
    std::vector<Field> m_Fields;
    std::vector<Operation> m_Operations;
    std::vector<const Type& (*)()> m_Required;
    std::function<void(void*, const Value&)> m_Reader;
    std::function<void(void*)> m_AfterLoad;
    std::vector<std::string_view> m_Endings;
    std::function<void(void*, std::string)> m_Decode;
    mutable std::vector<Kinship> m_Kinship;  ///< By the id of the wanted type.
};

namespace detail {

/// The object that `TypeOf<T>` fills, and gives once filled. Telling types apart needs nothing more, so a lookup by
/// type takes this one and does not compile `T`'s whole description wherever it is made.
template <class T>
Type& BareTypeOf() {
    // `const T` is the same class, and must be the same type: a final class is told apart by this object alone.
    if constexpr (!std::is_same_v<T, std::remove_cv_t<T>>) {
        return BareTypeOf<std::remove_cv_t<T>>();
    } else {
        static Type type{typeid(T)};
        return type;
    }
}

}  // namespace detail

}  // namespace engine
