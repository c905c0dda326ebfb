#include "run/elements/DetectionBehaviour.h"

#include "engine/physics/Collider.h"
#include "presentation/physics/PhysicsDetection.h"
#include "run/character/CharacterModel.h"

namespace sablewing::QXJ {

void DetectionBehaviour::Describe(engine::TypeInfo<DetectionBehaviour>& type) {
    type.Field("m_ObstacleDetection", &DetectionBehaviour::m_ObstacleDetection);
    type.Field("m_CollideOnce", &DetectionBehaviour::m_CollideOnce);
}

void DetectionBehaviour::HandleCreate() {
    m_ObstacleDetection->TriggerEnter.Subscribe(this, &DetectionBehaviour::CuttingObjectDetection_CharacterModel);
}

void DetectionBehaviour::CuttingObjectDetection_CharacterModel(engine::Collider& other) {
    const auto model = other.GetComponent<CharacterModel>();
    if (!model || (m_CollideOnce && m_HasCollide)) return;
    CharacterDetection(*model);
    m_HasCollide = true;
}

void HoleBehaviour::CharacterDetection(CharacterModel& model) {
    model.TriggerFall();
}

}  // namespace sablewing::QXJ
