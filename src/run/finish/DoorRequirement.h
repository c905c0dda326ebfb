#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace sablewing::QXJ {

class FinishDoor;
class ShrinkNearCamera;

/// Tells on a door's free wing how many rings open it. From the finish line on, while the door is still ahead, a
/// neck with fewer rings has that struck through, and the wings make way before that neck passes under them.
class DoorRequirement final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DoorRequirement>& type);

    /// The rings that lift a head to this height over the track, which is what touches a door's trigger.
    static int RingsToReach(float height);

    engine::Ref<FinishDoor> m_Door;
    engine::Ref<engine::SceneObject> m_Gate;  ///< Its trigger, at the height that opens it.
    engine::Ref<engine::Label> m_Label;
    engine::Ref<engine::SceneObject> m_TooShort;  ///< A bar in the label, shown while the neck is too short.
    engine::Ref<ShrinkNearCamera> m_Wings;

private:
    void Start() override;
    void Update() override;
    void StrikeOut(bool isShort);

    int m_Need = 0;
    bool m_IsOnTheLine = false;
};

}  // namespace sablewing::QXJ
