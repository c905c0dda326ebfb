#pragma once

#include "engine/physics/Collider.h"
#include "presentation/physics/PhysicsDetection.h"

namespace sablewing::QXJ {

/// Relays the contacts of its object, unfiltered: the physics layers decide what can touch it.
class PhysicTrigger final : public Tarnwell::Widgets::PhysicsDetection3D {};

}  // namespace sablewing::QXJ
