/*
 * Eases a rotation by damping its four components separately, then restoring unit length.
 */
#include "core/extensions/QuaternionExtensions.h"

#include "engine/time/Time.h"

namespace QuaternionExtensions {

using engine::Quat;

Quat SmoothDamp(const Quat& rot, const Quat& target, Quat& deriv, float time) {
    const float deltaTime = engine::Time::Delta();
    if (deltaTime <= 0) return rot;

    // A quaternion and its negative are the same rotation; taking the one on this side avoids the
    // long way round.
    const Quat nearTarget = glm::dot(rot, target) > 0 ? target : -target;
    Quat result;
    for (int i = 0; i < 4; ++i) result[i] = engine::SmoothDamp(rot[i], nearTarget[i], deriv[i], time, deltaTime);
    result = glm::normalize(result);

    // Speed along the rotation itself would only change its length.
    deriv -= result * (glm::dot(deriv, result) / glm::dot(result, result));
    return result;
}

}  // namespace QuaternionExtensions
