#pragma once

#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "engine/animation/Animator.h"
#include "engine/math/Curve.h"

namespace AnimationExtensions {

/// Puts the parameters of one type, or all, back to their defaults.
void Reset(engine::Animator& animator, std::optional<engine::AnimatorParameterType> type = std::nullopt);

/// The first one of exactly that class. Throws std::out_of_range when there is none.
template <class T>
T& GetBehaviour(const engine::Animator& animator) {
    for (const auto& reference : animator.Behaviours()) {
        engine::StateBehaviour& behaviour = *reference;
        if (typeid(behaviour) == typeid(T)) return static_cast<T&>(behaviour);
    }
    throw std::out_of_range("The animator has no " + engine::ShortTypeName(typeid(T)));
}

inline float GetDuration(const engine::Curve& curve) {
    return curve.EndTime();
}
/// The curve played backwards. Its keys keep their weights but stop using them.
engine::Curve Reverse(const engine::Curve& curve);

}  // namespace AnimationExtensions
