#include "geometry/effects/Jellyfier.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace Tarnwell::JellyPhysics {

using engine::Vec3;

void JellyVertex::UpdateVelocity(float bounceSpeed) {
    currentVelocity -= GetCurrentDisplacement() * bounceSpeed * engine::Time::Delta();
}

void JellyVertex::Settle(float stiffness) {
    currentVelocity *= 1 - stiffness * engine::Time::Delta();
}

void JellyVertex::ApplyPressureToVertex(const engine::SceneObject& transform, const Vec3& position, float pressure) {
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
        jellyVertices.push_back({static_cast<int>(jellyVertices.size()), position, position, {}});
    }
}

void Jellyfier::UpdateVertices() {
    if (jellyVertices.empty()) return;
    for (JellyVertex& vertex : jellyVertices) {
        vertex.UpdateVelocity(bounceSpeed);
        vertex.Settle(stiffness);
        vertex.currentVertexPosition += vertex.currentVelocity * engine::Time::Delta();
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
        ApplyPressureToPoint(contact.point + contact.normal * friction, fallForce * (squaredSpeed + 1));
    }
}

}  // namespace Tarnwell::JellyPhysics
