#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lets gravity and collisions move an object, by the first solid collider on it.
/// `Rigidbody: {mass: 1, useGravity: true, bounciness: 0.3, friction: 0.6, freezeRotation: false}`
class Rigidbody final : public Component {
public:
    static void Describe(TypeInfo<Rigidbody>& type);

    /// Acts during the next fixed step.
    void AddForce(const Vec3& force) { m_Force += force; }

    float mass = 1;
    bool useGravity = true;
    bool freezeRotation = false;
    float bounciness = 0;
    float friction = 0.6f;
    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians a second.

private:
    friend class Dynamics;

    void HandleEnable() override;
    void HandleDisable() override;

    Vec3 m_Force;
};

}  // namespace engine
