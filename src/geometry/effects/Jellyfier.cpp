/*
 * Makes a mesh wobble by treating each vertex as a damped spring around its place at rest.
 * GetVertices records the rest shape, and UpdateVertices moves the springs and writes the result
 * to the mesh each frame. Pokes and collisions change only velocities, so their effect shows at
 * the next UpdateVertices.
 */
#include "geometry/effects/Jellyfier.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace Tarnwell::JellyPhysics {
namespace {

using engine::Vec3;

/// Whether one step of this length leaves the springs stable: its velocity factor must not turn negative, and the
/// spring must not overshoot by more than the damping takes back.
bool OneStepHolds(float seconds, float bounceSpeed, float stiffness) {
    // The share of velocity left after a step. With a bounceSpeed of 120 and a stiffness of 4, a
    // frame of 1/60 s keeps 0.93 and holds, while one of 0.3 s gives -0.2 and must be split.
    const float kept = 1 - stiffness * seconds;
    return kept >= 0 && kept * bounceSpeed * seconds * seconds < 2 * (1 + kept);
}

/// A frame too long for one step is cut into steps of half a radian of the swing, where the jelly only creeps back.
int StepCount(float seconds, float bounceSpeed, float stiffness) {
    if (OneStepHolds(seconds, bounceSpeed, stiffness)) return 1;
    // For that 0.3 s frame the load is 0.3 * 10.95 = 3.29, which makes 7 steps. Steps this short
    // also keep at least half of the velocity.
    const float load = seconds * std::max(std::sqrt(std::max(bounceSpeed, 0.0f)), stiffness);
    return std::max(engine::CeilToInt(2 * load), 1);
}

}  // namespace

void JellyVertex::UpdateVelocity(float bounceSpeed, float dt) {
    currentVelocity -= GetCurrentDisplacement() * bounceSpeed * dt;
}

void JellyVertex::Settle(float stiffness, float dt) {
    currentVelocity *= 1 - stiffness * dt;
}

void JellyVertex::ApplyPressureToVertex(const engine::SceneObject& transform, const Vec3& position, float pressure) {
    // Distance counts in mesh space, so the object's scale affects the push. The 1 added below
    // bounds it: full pressure at distance 0, half at 1, a tenth at 3.
    const Vec3 away = currentVertexPosition - transform.InverseTransformPoint(position);
    currentVelocity += engine::Normalized(away) * (pressure / (1 + glm::dot(away, away)) * engine::Time::Delta());
}

void Jellyfier::Describe(engine::TypeInfo<Jellyfier>& type) {
    type.Requires<engine::MeshRenderer>();
    type.Field("bounceSpeed", &Jellyfier::bounceSpeed);
    type.Field("fallForce", &Jellyfier::fallForce);
    type.Field("stiffness", &Jellyfier::stiffness);
    type.Field("friction", &Jellyfier::friction);
}

void Jellyfier::HandleCreate() {
    mesh = GetComponent<engine::MeshRenderer>()->OwnMesh();
}

void Jellyfier::GetVertices() {
    if (!mesh) return;
    currentMeshVertices = mesh->Vertices();
    jellyVertices.clear();
    for (const Vec3& position : currentMeshVertices) {
        // The index must match the place in currentMeshVertices, where UpdateVertices writes the
        // position back.
        jellyVertices.push_back({static_cast<int>(jellyVertices.size()), position, position, {}});
    }
}

void Jellyfier::UpdateVertices() {
    if (jellyVertices.empty()) return;
    const int steps = StepCount(engine::Time::Delta(), bounceSpeed, stiffness);
    const float dt = engine::Time::Delta() / static_cast<float>(steps);
    for (JellyVertex& vertex : jellyVertices) {
        for (int step = 0; step < steps; ++step) {
            // OneStepHolds assumes this order: pull, damp, then move with the new velocity. Change
            // one and the other must follow.
            vertex.UpdateVelocity(bounceSpeed, dt);
            vertex.Settle(stiffness, dt);
            vertex.currentVertexPosition += vertex.currentVelocity * dt;
        }
        currentMeshVertices[vertex.verticeIndex] = vertex.currentVertexPosition;
    }
    mesh->SetVertices(currentMeshVertices);
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
}

void Jellyfier::ApplyPressureToPoint(const Vec3& point, float pressure) {
    for (JellyVertex& vertex : jellyVertices) vertex.ApplyPressureToVertex(Object(), point, pressure);
}

void Jellyfier::HandleCollisionEnter(const engine::Collision& collision) {
    const auto body = GetComponent<engine::Rigidbody>();
    const float squaredSpeed = body ? glm::dot(body->velocity, body->velocity) : 0;
    for (const engine::ContactPoint& contact : collision.contacts) {
        // The 1 lets a contact at rest still press. With a fallForce of 30 and a speed of 2, the
        // pressure is 30 * 5 = 150 for each contact, and the contacts add up.
        ApplyPressureToPoint(contact.point + contact.normal * friction, fallForce * (squaredSpeed + 1));
    }
}

}  // namespace Tarnwell::JellyPhysics
