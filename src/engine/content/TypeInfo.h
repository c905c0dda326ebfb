#pragma once

#include <cstring>
#include <type_traits>

#include "engine/content/Codec.h"
#include "engine/content/Type.h"

namespace engine {

class Component;

/// Handed to `static void Describe(engine::TypeInfo<T>&)` of a component, an asset or a record. That one declaration
/// drives loading, copying and checking. A class without a `Describe` of its own has that of its base.
template <class T>
class TypeInfo {
public:
    /// Takes over the fields and operations of a base class that has a `Describe`.
    template <class Parent>
    void Base() {
        m_Type.m_Base = &TypeOf<Parent>();
        m_Type.m_ToBase = [](void* self) -> void* { return static_cast<Parent*>(static_cast<T*>(self)); };
    }

    /// A member that content can set and that a copy carries. See `Codec` for the types. Where it is a `Ref` or an
    /// asset, the target's header must be included.
    template <class M, class Owner>
    void Field(std::string_view name, M Owner::*member) {
        m_Type.AddField({name, Erase<M T::*>(member), &ReadMember<M>, &CopyMember<M>, &RemapMember<M>});
    }

    /// A key of content that is not a member: `read` turns it into fields. A copy does not run it again.
    void Shorthand(std::string_view name, void (*read)(T&, const Value&)) {
        m_Type.AddField({name, Erase(read), [](const Erased& pointer, void* self, const Value& value) {
                             Restore<void (*)(T&, const Value&)>(pointer)(*static_cast<T*>(self), value);
                         }});
    }

    /// A method of no or one argument that content (`Action`) and messages (`SendMessage`) can call by name.
    template <class Result, class Owner, class... Arg>
    requires(sizeof...(Arg) <= 1) void Operation(std::string_view name, Result (Owner::*method)(Arg...)) {
        using Method = Result (Owner::*)(Arg...);
        m_Type.AddOperation({name, Erase(method), &BindMethod<Method, std::decay_t<Arg>...>});
    }

    /// A component that is added first where the object lacks it.
    template <class Sibling>
    void Requires() {
        m_Type.AddRequired(&TypeOf<Sibling>);
    }

    /// Runs when the fields have been loaded or copied; for a component, once that holds for its whole tree.
    /// It also runs on templates, so it should only derive members from fields. A base's runs first.
    void AfterLoad(void (T::*method)()) {
        m_Type.m_AfterLoad = [method](void* self) { (static_cast<T*>(self)->*method)(); };
    }

    /// Reads an asset's whole YAML value by hand, in place of fields. The map may also hold `type` and `base`.
    void Reader(void (*read)(T&, const Value&)) {
        m_Type.m_Reader = [read](void* self, const Value& value) { read(*static_cast<T*>(self), value); };
    }

    /// Makes an asset from the bytes of a file: `type.FromFile({".svg", ".png"}, &Decode)`. Its name is already set.
    void FromFile(std::vector<std::string_view> endings, void (*decode)(T&, std::string bytes)) {
        m_Type.m_Endings = std::move(endings);
        m_Type.m_Decode = [decode](void* self, std::string bytes) { decode(*static_cast<T*>(self), std::move(bytes)); };
    }

    static const Type& Build(Type& type) {
        TypeInfo info(type);
        if constexpr (std::derived_from<T, Trackable> && std::is_default_constructible_v<T>) {
            type.m_Create = []() -> Trackable* { return new T(); };
            type.m_IsComponent = std::is_convertible_v<T*, Component*>;
        }
        if constexpr (Described<T>) info.Apply(&T::Describe);
        return type;
    }

private:
    using Erased = Type::Erased;

    explicit TypeInfo(Type& type) : m_Type(type) {}

    template <class Owner>
    void Apply(void (*describe)(TypeInfo<Owner>&)) {
        if constexpr (std::is_same_v<Owner, T>) {
            describe(*this);
        } else {
            Base<Owner>();
        }
    }

    template <class Pointer>
    static Erased Erase(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(Erased));
        Erased bytes{};
        std::memcpy(bytes.data(), &pointer, sizeof(pointer));
        return bytes;
    }

    template <class Pointer>
    static Pointer Restore(const Erased& bytes) {
        Pointer pointer;
        std::memcpy(&pointer, bytes.data(), sizeof(pointer));
        return pointer;
    }

    template <class M>
    static void ReadMember(const Erased& member, void* self, const Value& value) {
        Codec<M>::Read(value, static_cast<T*>(self)->*Restore<M T::*>(member));
    }

    template <class M>
    static void CopyMember(const Erased& member, void* self, const void* source) {
        const auto pointer = Restore<M T::*>(member);
        static_cast<T*>(self)->*pointer = static_cast<const T*>(source)->*pointer;
    }

    template <class M>
    static void RemapMember(const Erased& member, void* self, const Remapper& remapper) {
        RemapRefs(static_cast<T*>(self)->*Restore<M T::*>(member), remapper);
    }

    template <class Method, class... Arg>
    static Type::BoundOperation BindMethod(const Erased& pointer, [[maybe_unused]] const Value* argument) {
        if (sizeof...(Arg) == 1 && !argument) throw ContentError("the operation needs an argument (`with`)");
        return [method = Restore<Method>(pointer), ... value = argument->As<Arg>()](Trackable& self) {
            (static_cast<T&>(self).*method)(value...);
        };
    }

    Type& m_Type;
};

template <class T>
const Type& TypeOf() {
    if constexpr (!std::is_same_v<T, std::remove_cv_t<T>>) {
        return TypeOf<std::remove_cv_t<T>>();
    } else {
        static const Type& type = TypeInfo<T>::Build(detail::BareTypeOf<T>());
        return type;
    }
}

}  // namespace engine
