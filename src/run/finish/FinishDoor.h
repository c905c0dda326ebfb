#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Renderer;
}  // namespace engine
namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace sablewing::QXJ {

class PhysicTrigger;

/// One multiplier door. It opens for a head that is high enough to touch its trigger, once.
class FinishDoor final : public engine::Component {
public:
    static constexpr std::string_view MULTIPLIER_INDICATOR_PREFIX = "X";

    static void Describe(engine::TypeInfo<FinishDoor>& type);

    /// With the door's multiplier and its colour.
    static inline engine::Event<float, engine::Color> OnTrigger;

    void Initialization(float multiplierValue);

    engine::Ref<PhysicTrigger> m_PhysicTrigger;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_OpenDoorLeftTween;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_OpenDoorRightTween;
    engine::Ref<engine::Label> m_MultiplierIndicator;
    engine::Ref<engine::Label> m_MultiplierFloorIndicator;
    engine::Ref<engine::SceneObject> m_DoorValidated;     ///< Shown once the door is passed.
    engine::Color m_Color = engine::WHITE;                ///< Tints the flying label,
    std::vector<engine::Ref<engine::Renderer>> m_Tinted;  ///< and these.

private:
    void HandleCreate() override;
    void Open();

    float m_MultiplierValue = 1;
    bool m_Lock = false;
};

}  // namespace sablewing::QXJ
