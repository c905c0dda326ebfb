#pragma once

#include "engine/base/Enum.h"

namespace Tarnwell::Core::Commons {

/// The step of the frame in which a component does its work; `Manual` is only when it is told to.
enum class UpdateType { Normal, Late, Fixed, Manual };
ENGINE_ENUM(UpdateType, Normal, Late, Fixed, Manual)

}  // namespace Tarnwell::Core::Commons
