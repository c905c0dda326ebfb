/*
 * Slides a child image across the rectangle in a loop and raises an event at a chosen moment of
 * the sweep. HandleCreate builds the child and works out the travel, which UpdateShiny needs.
 * UpdateShiny starts the tween and a separate trigger routine, and the tween's completion calls
 * UpdateShiny again. ShinyStar listens to the event and scales its object up from nothing.
 */
#include "presentation/widgets/ShinyEffect.h"

#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Tarnwell::Widgets {

namespace tween = engine::tween;

void ShinyEffect::Describe(engine::TypeInfo<ShinyEffect>& type) {
    type.Base<UiComponent>();
    type.Field("m_Duration", &ShinyEffect::m_Duration);
    type.Field("m_Curve", &ShinyEffect::m_Curve);
    type.Field("m_Delay", &ShinyEffect::m_Delay);
    type.Field("m_ShinySprite", &ShinyEffect::m_ShinySprite);
    type.Field("m_SpriteColor", &ShinyEffect::m_SpriteColor);
    type.Field("m_SpriteAlpha", &ShinyEffect::m_SpriteAlpha);
    type.Field("m_SpriteRotation", &ShinyEffect::m_SpriteRotation);
    type.Field("m_EndEventTrigger", &ShinyEffect::m_EndEventTrigger);
}

void ShinyEffect::HandleCreate() {
    if (!m_ShinySprite) throw std::runtime_error("[ShinyEffect] No sprite on object " + Object().Name());
    m_EffectObject = engine::CreateObject("Effect", Object());
    m_EffectObject->SetLayer(Object().Layer());
    m_EffectObject->SetLocalEulerAngles({0, 0, m_SpriteRotation});

    auto& image = m_EffectObject->AddComponent<engine::Image>();
    image.SetSprite(m_ShinySprite);
    image.SetColor(m_SpriteColor.WithAlpha(m_SpriteAlpha));

    const engine::Vec2 ownSize = GetRect().Size();
    // Fits the sprite to the rectangle's height at its own proportions. A 40 by 80 sprite in a 200
    // by 50 rectangle becomes 25 wide and the span 225, so an unrotated shine travels from -112.5
    // to 112.5, from just outside one edge to just outside the other.
    const float width = ownSize.y * m_ShinySprite->Size().x / m_ShinySprite->Size().y;
    image.GetRect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    image.GetRect().SetSize({width, ownSize.y});
    m_SpanX = width + ownSize.x;
}

void ShinyEffect::StopSweep() {
    tween::Kill(GetID());
    // A trigger moment past the end of its sweep may still be pending beside the running sweep's.
    StopAllRoutines();
}

std::string ShinyEffect::GetID() const {
    // Objects may share a name, and killing by name alone would then stop their sweeps too.
    return Object().Name() + std::to_string(Object().InstanceId());
}

void ShinyEffect::UpdateShiny() {
    tween::Kill(GetID());
    // Rearms Trigger for the new sweep.
    m_HasTriggered = false;
    m_EffectObject->SetLocalPosition({-m_SpanX / 2, 0, 0});
    tween::LocalMove(*m_EffectObject, {m_SpanX / 2, 0, 0}, m_Duration)
        .Eased(m_Curve)
        .Delayed(m_Delay)
        .Named(GetID())
        .WhenCompleted([this] {
            // This is the loop. The delay is part of it, so a delay of 1.5 and a duration of 0.6
            // repeat after 2.1 seconds.
            if (IsActiveAndEnabled()) UpdateShiny();
        });
    m_Routine = StartRoutine(Co_Trigger());
}

engine::Routine ShinyEffect::Co_Trigger() {
    // Counts from the start of the delay, as the tween does: a delay of 1.5, a duration of 0.6 and
    // a share of 0.5 give 1.8 seconds.
    co_await engine::Seconds(m_Delay + m_Duration * m_EndEventTrigger);
    Trigger();
}

void ShinyEffect::Trigger() {
    // When a leftover moment and the sweep's own fall into the same sweep, the first raises the
    // event and the second is swallowed.
    if (!std::exchange(m_HasTriggered, true)) OnFinished.Raise();
}

void ShinyStar::Describe(engine::TypeInfo<ShinyStar>& type) {
    type.Field("m_ShinyEffect", &ShinyStar::m_ShinyEffect);
    type.Field("m_ScaleDuration", &ShinyStar::m_ScaleDuration);
    type.Field("m_ScaleCurve", &ShinyStar::m_ScaleCurve);
}

void ShinyStar::HandleCreate() {
    m_ShinyEffect->OnFinished.Subscribe(this, &ShinyStar::Pop);
}

void ShinyStar::Pop() {
    // Without this, a star already at full size would have nothing to grow from.
    Object().SetLocalScale({});
    tween::Scale(Object(), 1.0f, m_ScaleDuration).Eased(m_ScaleCurve);
}

}  // namespace Tarnwell::Widgets
