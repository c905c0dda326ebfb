#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace sablewing::QXJ {

class FinishDoor;

/// Tells on a door's free wing how many rings open it, and strikes that through once a neck too short for it has
/// passed under.
class DoorRequirement final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DoorRequirement>& type);

    /// The rings that lift a head to this height over the track, which is what touches a door's trigger.
    static int RingsToReach(float height);

    engine::Ref<FinishDoor> m_Door;
    engine::Ref<engine::SceneObject> m_Gate;  ///< Its trigger, at the height that opens it.
    engine::Ref<engine::Label> m_Label;
    engine::Ref<engine::SceneObject> m_TooShort;  ///< A bar in the label, shown once the runner has passed without
    float m_StampAfter = 0.5f;                    ///< opening it, that is once its feet are this far past the door.

private:
    void Start() override;
    void Update() override;

    bool m_IsDecided = false;
};

}  // namespace sablewing::QXJ
