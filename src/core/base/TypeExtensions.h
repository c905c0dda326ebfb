#pragma once

#include <concepts>
#include <typeindex>
#include <vector>

/// Lets a manager wake every plug-in of an interface without naming any. Plug-ins are declared where their folder
/// registers its types: `TypeExtensions::Declare<AndroidNotifications, ILocalNotifications>()`.
namespace TypeExtensions {

namespace detail {
void Declare(std::type_index type, std::vector<std::type_index> bases, void (*staticConstructor)());
}

/// `T` may have a `static void StaticConstructor()`, which runs at most once in an application.
template <class T, class... Bases>
requires(std::derived_from<T, Bases>&&...) void Declare() {
    detail::Declare(typeid(T), {typeid(Bases)...}, [] {
        if constexpr (requires { T::StaticConstructor(); }) T::StaticConstructor();
    });
}

/// The type itself and all that was declared to derive from it, at any depth, in the order of declaration.
std::vector<std::type_index> GetAllInheritedTypes(std::type_index type);

void CallStaticConstructor(std::type_index type);
void CallStaticConstructorOfInheritedTypes(std::type_index type);

}  // namespace TypeExtensions
