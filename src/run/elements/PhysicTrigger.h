#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Relays the contacts of its object, unfiltered: the physics layers decide what can touch it.
class PhysicTrigger final : public engine::Component {
public:
    engine::Event<engine::Collider&> TriggerEnter;
    engine::Event<engine::Collider&> TriggerStay;
    engine::Event<engine::Collider&> TriggerExit;
    engine::Event<const engine::Collision&> CollisionEnter;
    engine::Event<const engine::Collision&> CollisionStay;
    engine::Event<const engine::Collision&> CollisionExit;

private:
    void HandleTriggerEnter(engine::Collider& other) override { TriggerEnter.Raise(other); }
    void HandleTriggerStay(engine::Collider& other) override { TriggerStay.Raise(other); }
    void HandleTriggerExit(engine::Collider& other) override { TriggerExit.Raise(other); }
    void HandleCollisionEnter(const engine::Collision& collision) override { CollisionEnter.Raise(collision); }
    void HandleCollisionStay(const engine::Collision& collision) override { CollisionStay.Raise(collision); }
    void HandleCollisionExit(const engine::Collision& collision) override { CollisionExit.Raise(collision); }
};

}  // namespace sablewing::QXJ
