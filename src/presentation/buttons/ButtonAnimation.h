#pragma once

#include "engine/scene/Component.h"

namespace Brackenmill::UI::ButtonAnimation {

/// Draws the eye to a button: two bumps, a shine that sweeps across, and then a turning sparkle. Times are seconds.
/// templates/widgets/attention_button shows the parts.
class ButtonAnimation final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ButtonAnimation>& type);

    void PlaySequence();

private:
    void HandleEnable() override;
    void HandleDisable() override;
    void PlayAfter(float delay);

    float m_DelayBetweenLoop = 0;
    float m_DelayBeforeStart = 0;
    bool m_ShouldLoop = false;
    float m_ShinyEffectDuration = 1;
    float m_SparkleRotationSpeed = 200;  ///< The angle that the sparkle turns to, the shortest way.
    float m_SparkleRotationTime = 1;
    engine::Vec3 m_SparkleSizeToReach = engine::ONE;
    float m_SparkleApparitionDelay = 0.5f;  ///< From the start of the last half bump.
    float m_ButtonBumpScaleFactor = 1.02f;
    engine::Vec3 m_StartButtonScale = engine::ONE;
    float m_ButtonBumpTiming = 0.1f;  ///< Of each half bump.
    engine::Ref<engine::SceneObject> m_ShinyEffect;
    engine::Ref<engine::SceneObject> m_Sparkle;
    engine::Ref<engine::SceneObject> m_StartPos;  ///< The ends of the shine's way.
    engine::Ref<engine::SceneObject> m_EndPos;
};

}  // namespace Brackenmill::UI::ButtonAnimation
