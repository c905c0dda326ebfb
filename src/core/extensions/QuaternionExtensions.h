#pragma once

#include "engine/math/Math.h"

namespace QuaternionExtensions {

/// This frame's step of a critically damped turn, the short way round. `deriv` carries the speed from one frame to the
/// next; at rest all four of its components are 0, which a default quaternion's are not.
engine::Quat SmoothDamp(const engine::Quat& rot, const engine::Quat& target, engine::Quat& deriv, float time);

}  // namespace QuaternionExtensions
