/*
 * Resets animator parameters to their defaults and builds time-reversed copies of curves.
 */
#include "core/extensions/AnimationExtensions.h"

namespace AnimationExtensions {

void Reset(engine::Animator& animator, std::optional<engine::AnimatorParameterType> type) {
    for (const engine::AnimatorParameter& parameter : animator.Parameters()) {
        // The animator keeps every kind of parameter as a number.
        if (!type || parameter.type == *type) animator.SetFloat(parameter.id, parameter.defaultValue);
    }
}

engine::Curve Reverse(const engine::Curve& curve) {
    engine::Curve reversed;
    for (const engine::CurveKey& key : curve.Keys()) {
        // Mirrors time about the curve's end and swaps the two sides of the key. With an end time
        // of 2, a key at 0.5 with outgoing slope 3 lands at 1.5 with incoming slope -3.
        reversed.AddKey({.time = GetDuration(curve) - key.time,
                         .value = key.value,
                         .inTangent = -key.outTangent,
                         .outTangent = -key.inTangent,
                         .inWeight = key.outWeight,
                         .outWeight = key.inWeight});
    }
    return reversed;
}

}  // namespace AnimationExtensions
