#pragma once

#include "engine/base/Enum.h"

namespace Tarnwell::MobileToolkit {

/// Picks the family of consent panels: a released game, or a prototype.
enum class ProjectType { Production, VZero };
ENGINE_ENUM(ProjectType, Production, VZero)

}  // namespace Tarnwell::MobileToolkit
