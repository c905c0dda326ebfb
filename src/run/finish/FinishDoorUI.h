#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine
namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace sablewing::QXJ {

/// Shows the multiplier of each door passed, and flies the last one to the ring count. Its landing multiplies the
/// rings, so no level can be won without one on the in-game screen.
class FinishDoorUI final : public engine::Component {
public:
    static constexpr std::string_view MULTIPLIER_PREFIX = "x";

    static void Describe(engine::TypeInfo<FinishDoorUI>& type);

    engine::Vec2 m_MinMaxSpawnRotation;  ///< Degrees of the label's random tilt.
    engine::Ref<engine::SceneObject> m_TargetPosition;
    float m_AnimationDuration = 0.5f;             ///< Seconds of the flight.
    engine::Ref<engine::Label> m_MultiplierText;  ///< On a child.
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_SpawnAnimation;

private:
    void HandleCreate() override;
    void HandleEnable() override;
    void Show(float multiplierValue, engine::Color multiplierColor);
    void Fly();
    void OnAnimationFinished();

    engine::Ref<engine::RectTransform> m_MultiplierTextTransform;
    engine::Vec2 m_StartPosition;
};

}  // namespace sablewing::QXJ
