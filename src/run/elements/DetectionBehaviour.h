#pragma once

#include "engine/scene/Component.h"

namespace Tarnwell::Widgets {
class PhysicsDetection3D;
}

namespace sablewing::QXJ {

class CharacterModel;

/// A zone of the track that reacts when the runner enters it.
class DetectionBehaviour : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DetectionBehaviour>& type);

    engine::Ref<Tarnwell::Widgets::PhysicsDetection3D> m_ObstacleDetection;
    bool m_CollideOnce = true;  ///< A contact that the runner ignores uses up that one time too.

protected:
    virtual void CharacterDetection(CharacterModel& model) = 0;

private:
    void HandleCreate() override;
    void CuttingObjectDetection_CharacterModel(engine::Collider& other);

    bool m_HasCollide = false;
};

/// A gap in the track.
class HoleBehaviour final : public DetectionBehaviour {
private:
    void CharacterDetection(CharacterModel& model) override;
};

}  // namespace sablewing::QXJ
