#pragma once

#include <memory>
#include <string>

#include "engine/math/Curve.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Sprite;
}

namespace Tarnwell::Widgets {

/// Sweeps a shine across its rectangle, again and again while enabled. A `Mask` beside it keeps the shine inside.
///
///     ShinyEffect: {m_ShinySprite: sprites/widgets/shine, m_SpriteAlpha: 0.6, m_Duration: 0.6, m_Delay: 1.5}
class ShinyEffect final : public engine::UiComponent {
public:
    static void Describe(engine::TypeInfo<ShinyEffect>& type);

    /// Starts a sweep, in place of the one that is running. A trigger moment still due from that one comes all the
    /// same.
    void UpdateShiny();
    /// The id of the sweep's tween.
    std::string GetID() const;

    /// Once in each sweep, at the trigger moment.
    engine::Event<> OnFinished;

private:
    void HandleCreate() override;
    void HandleEnable() override { UpdateShiny(); }
    void HandleDisable() override { StopSweep(); }

    void StopSweep();
    engine::Routine Co_Trigger();
    void Trigger();

    float m_Duration = 1;  ///< Seconds.
    engine::Curve m_Curve = engine::Curve::Linear();
    float m_Delay = 0;  ///< Seconds before each sweep.
    std::shared_ptr<engine::Sprite> m_ShinySprite;
    engine::Color m_SpriteColor = engine::WHITE;
    float m_SpriteAlpha = 1;
    float m_SpriteRotation = 0;   ///< Degrees.
    float m_EndEventTrigger = 1;  ///< The trigger moment, as a share of the sweep; past 1 it falls in the next one.

    engine::RoutineHandle m_Routine;  ///< The latest sweep's trigger.
    engine::Ref<engine::SceneObject> m_EffectObject;
    float m_SpanX = 0;
    bool m_HasTriggered = false;
};

/// Pops its object in at each trigger moment of a shine.
class ShinyStar final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ShinyStar>& type);

private:
    void HandleCreate() override;
    void Pop();

    engine::Ref<ShinyEffect> m_ShinyEffect;
    float m_ScaleDuration = 0.5f;  ///< Seconds.
    engine::Curve m_ScaleCurve = engine::Curve::Linear();
};

}  // namespace Tarnwell::Widgets
