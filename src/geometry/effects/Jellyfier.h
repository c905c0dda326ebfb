#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Mesh;
}

namespace Tarnwell::JellyPhysics {

/// A vertex on a damped spring, in its mesh's space. A step is by default as long as the frame.
struct JellyVertex {
    void UpdateVelocity(float bounceSpeed, float dt = engine::Time::Delta());
    void Settle(float stiffness, float dt = engine::Time::Delta());
    /// Pushes it away from a world point, the harder the nearer it is.
    void ApplyPressureToVertex(const engine::SceneObject& transform, const engine::Vec3& position, float pressure);

    engine::Vec3 GetCurrentDisplacement() const { return currentVertexPosition - initialVertexPosition; }
    const engine::Vec3& GetCurrentVelocity() const { return currentVelocity; }
    const engine::Vec3& GetCurrentVertexPosition() const { return currentVertexPosition; }
    void SetCurrentVertexPosition(const engine::Vec3& position) { currentVertexPosition = position; }

    int verticeIndex = 0;
    engine::Vec3 initialVertexPosition;
    engine::Vec3 currentVertexPosition;
    engine::Vec3 currentVelocity;
};

/// Makes the mesh of its object wobble when it is hit or poked. The three values of -1 must be authored: they diverge.
///
///     Jellyfier: {bounceSpeed: 120, stiffness: 4, fallForce: 30}
class Jellyfier final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Jellyfier>& type);

    /// Pushes every vertex away from a world point.
    void ApplyPressureToPoint(const engine::Vec3& point, float pressure);
    /// Takes the mesh as it is now for the shape at rest. Runs before the first frame.
    void GetVertices();
    /// Runs every frame: one step, or several when one step so long would let the springs swing ever wider.
    void UpdateVertices();

    float GetBounceSpeed() const { return bounceSpeed; }
    void SetBounceSpeed(float value) { bounceSpeed = value; }
    float GetFallForce() const { return fallForce; }
    void SetFallForce(float value) { fallForce = value; }
    float GetStiffness() const { return stiffness; }
    void SetStiffness(float value) { stiffness = value; }
    float GetFriction() const { return friction; }
    void SetFriction(float value) { friction = value; }

private:
    void HandleCreate() override;
    void HandleCollisionEnter(const engine::Collision& collision) override;
    void Start() override { GetVertices(); }
    void Update() override { UpdateVertices(); }

    float bounceSpeed = -1;              ///< The strength of the springs.
    float fallForce = -1;                ///< The pressure of a contact at rest; it grows with the squared speed.
    float stiffness = -1;                ///< The share of the velocity that is lost in a second.
    float friction = 0.1f;               ///< How far inside the surface a contact presses, in world units.
    std::shared_ptr<engine::Mesh> mesh;  ///< The object's own copy.
    std::vector<JellyVertex> jellyVertices;
    std::vector<engine::Vec3> currentMeshVertices;
};

}  // namespace Tarnwell::JellyPhysics
