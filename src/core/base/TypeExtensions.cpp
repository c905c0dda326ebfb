#include "core/base/TypeExtensions.h"

#include <algorithm>
#include <utility>

#include "engine/base/Static.h"

namespace TypeExtensions {
namespace {

struct KnownType {
    std::type_index type;
    std::vector<std::type_index> bases;
    void (*pendingConstructor)();
};

engine::Static<std::vector<KnownType>> s_Types;

KnownType* Find(std::type_index type) {
    const auto found = std::ranges::find(*s_Types, type, &KnownType::type);
    return found == s_Types->end() ? nullptr : &*found;
}

bool IsA(std::type_index type, std::type_index ancestor) {
    if (type == ancestor) return true;
    const KnownType* known = Find(type);
    return known && std::ranges::any_of(known->bases, [&](std::type_index base) { return IsA(base, ancestor); });
}

}  // namespace

void detail::Declare(std::type_index type, std::vector<std::type_index> bases, void (*staticConstructor)()) {
    if (!Find(type)) s_Types->push_back({type, std::move(bases), staticConstructor});
}

std::vector<std::type_index> GetAllInheritedTypes(std::type_index type) {
    std::vector<std::type_index> types;
    if (!Find(type)) types.push_back(type);
    for (const KnownType& known : *s_Types) {
        if (IsA(known.type, type)) types.push_back(known.type);
    }
    return types;
}

void CallStaticConstructor(std::type_index type) {
    KnownType* known = Find(type);
    if (known && known->pendingConstructor) std::exchange(known->pendingConstructor, nullptr)();
}

void CallStaticConstructorOfInheritedTypes(std::type_index type) {
    for (const std::type_index inherited : GetAllInheritedTypes(type)) CallStaticConstructor(inherited);
}

}  // namespace TypeExtensions
