/*
 * Passes the physics callbacks of an object on to public events. The engine calls a private Handle
 * override, which at once raises the event of the same stage with the argument it was given;
 * nothing is stored, filtered or put off in between. The 3D and 2D classes do this separately
 * because their callbacks take different collider and collision types.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Tarnwell::Widgets {

/// Turns the contacts of its own object into events, so that a component elsewhere can react to them.
class PhysicsDetection3D : public engine::Component {
public:
    engine::Event<engine::Collider&> TriggerEnter;
    engine::Event<engine::Collider&> TriggerStay;
    engine::Event<engine::Collider&> TriggerExit;
    // Triggers hand on the other collider itself, while collisions hand on a read-only record of
    // the contact.
    engine::Event<const engine::Collision&> CollisionEnter;
    engine::Event<const engine::Collision&> CollisionStay;
    engine::Event<const engine::Collision&> CollisionExit;

private:
    // The override keyword guards these forwards: a misspelt name or a wrong argument type fails
    // to compile, where otherwise the engine would never call it and the event would stay silent.
    void HandleTriggerEnter(engine::Collider& other) override { TriggerEnter.Raise(other); }
    void HandleTriggerStay(engine::Collider& other) override { TriggerStay.Raise(other); }
    void HandleTriggerExit(engine::Collider& other) override { TriggerExit.Raise(other); }
    void HandleCollisionEnter(const engine::Collision& collision) override { CollisionEnter.Raise(collision); }
    void HandleCollisionStay(const engine::Collision& collision) override { CollisionStay.Raise(collision); }
    void HandleCollisionExit(const engine::Collision& collision) override { CollisionExit.Raise(collision); }
};

/// The same for 2D physics.
class PhysicsDetection2D final : public engine::Component {
public:
    engine::Event<engine::Collider2D&> TriggerEnter;
    engine::Event<engine::Collider2D&> TriggerStay;
    engine::Event<engine::Collider2D&> TriggerExit;
    engine::Event<const engine::Collision2D&> CollisionEnter;
    engine::Event<const engine::Collision2D&> CollisionStay;
    engine::Event<const engine::Collision2D&> CollisionExit;

private:
    void HandleTriggerEnter2D(engine::Collider2D& other) override { TriggerEnter.Raise(other); }
    void HandleTriggerStay2D(engine::Collider2D& other) override { TriggerStay.Raise(other); }
    void HandleTriggerExit2D(engine::Collider2D& other) override { TriggerExit.Raise(other); }
    void HandleCollisionEnter2D(const engine::Collision2D& collision) override { CollisionEnter.Raise(collision); }
    void HandleCollisionStay2D(const engine::Collision2D& collision) override { CollisionStay.Raise(collision); }
    void HandleCollisionExit2D(const engine::Collision2D& collision) override { CollisionExit.Raise(collision); }
};

}  // namespace Tarnwell::Widgets
