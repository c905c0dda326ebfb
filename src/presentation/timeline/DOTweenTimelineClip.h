#pragma once

#include <optional>
#include <string>

#include "engine/animation/Timeline.h"
#include "presentation/tweening/DOTweenExtensions.h"

/// Clips name scene objects by keys of their player's `references`.
namespace Brackenmill::Animation::Tweening {

class IDOTweenTimelineClip {
public:
    virtual std::string GetDisplayName() const = 0;

protected:
    ~IDOTweenTimelineClip() = default;
};

enum class DOTweenTimelineAnimationType { TranslateOutOfScreen, TranslateTo, Rotate, Scale, Color, Fill };
ENGINE_ENUM(DOTweenTimelineAnimationType, TranslateOutOfScreen, TranslateTo, Rotate, Scale, Color, Fill)

/// What a tween clip hands on to its behaviour, beside the scene objects.
struct DOTweenClipParameters {
    bool m_SetInitialValuesAtStart = false;  ///< The initial value shows from the start of the timeline.
    DOTweenTimelineAnimationType m_AnimationType = DOTweenTimelineAnimationType::TranslateOutOfScreen;
    engine::Curve m_Curve = engine::Curve::Linear();
    engine::Vec3 m_TargetVector3Parameter;  ///< Euler angles or a local scale.
    engine::Vec3 m_InitialVector3Parameter;
    engine::Color m_TargetColorParameter = engine::WHITE;
    engine::Color m_InitialColorParameter = engine::WHITE;
    float m_TargetFloatParameter = 0;  ///< A fill amount.
    float m_InitialFloatParameter = 0;
    Tarnwell::DOTweenHelpers::DOTweenScreenDirection m_ScreenDirectionParameter =
        Tarnwell::DOTweenHelpers::DOTweenScreenDirection::Down;
    bool m_BooleanParameter = false;  ///< Slides in instead of out; for the other kinds, starts from the initial value.
    bool m_Loop = false;              ///< Repeats until the timeline stops.
    engine::LoopType m_LoopType = engine::LoopType::Restart;
    float m_DelayBetweenLoops = 0;  ///< Seconds.
};

/// One tween that lasts as long as the clip.
///
///     {type: DOTweenTimelineClip, m_AffectedTransform: panel, m_AnimationType: Scale, m_TargetVector3Parameter: 1}
class DOTweenTimelineClip final : public engine::PlayableAsset,
                                  public IDOTweenTimelineClip,
                                  public DOTweenClipParameters {
public:
    static void Describe(engine::TypeInfo<DOTweenTimelineClip>& type);

    std::string GetDisplayName() const override { return engine::EnumName(m_AnimationType); }
    std::unique_ptr<engine::PlayableBehaviour> CreateBehaviour(const engine::TimelinePlayer& player) const override;

    std::string m_AffectedTransform;
    std::string m_TargetTransformParameter;  ///< The ends of a `TranslateTo`.
    std::string m_InitialTransformParameter;
};

class DOTweenPlayableBehaviour final : public engine::PlayableBehaviour, private DOTweenClipParameters {
public:
    DOTweenPlayableBehaviour(const DOTweenTimelineClip& clip, const engine::TimelinePlayer& player);
    /// A tween that is about to finish is left to; one that never would is killed.
    ~DOTweenPlayableBehaviour() override;

    void HandleGraphStart() override;
    void HandlePlay(const engine::PlayableInfo& info) override;
    void HandlePause(const engine::PlayableInfo& info) override;

    /// Only forgets the tween, which runs on.
    void KillAndResetTween() { m_ActiveTween = {}; }

private:
    engine::SceneObject& Affected() const;
    void ApplyInitialValue(engine::Space rotationSpace) const;
    engine::Tween CreateTween(float duration) const;

    engine::Ref<engine::SceneObject> m_AffectedTransform;
    engine::Ref<engine::SceneObject> m_TargetTransformParameter;
    engine::Ref<engine::SceneObject> m_InitialTransformParameter;
    engine::Tween m_ActiveTween;
};

/// A clip that does something when it starts.
class DOTweenTimelineTriggerClip : public engine::PlayableAsset, public IDOTweenTimelineClip {
public:
    double DefaultLength() const override { return 0.1f; }
};

class DOTweenTimelineAudioTriggerClip final : public DOTweenTimelineTriggerClip {
public:
    static void Describe(engine::TypeInfo<DOTweenTimelineAudioTriggerClip>& type);

    std::string GetDisplayName() const override { return "Audio"; }
    std::unique_ptr<engine::PlayableBehaviour> CreateBehaviour(const engine::TimelinePlayer& player) const override;

    int m_AudioEvent = 0;  ///< A value of the game's audio enum.
    float m_Pitch = 1;
    std::optional<float> m_Volume;  ///< In place of the event's own.
};

class DOTweenTimelineParticleTriggerClip final : public DOTweenTimelineTriggerClip {
public:
    static void Describe(engine::TypeInfo<DOTweenTimelineParticleTriggerClip>& type);

    std::string GetDisplayName() const override { return "Particle"; }
    std::unique_ptr<engine::PlayableBehaviour> CreateBehaviour(const engine::TimelinePlayer& player) const override;

    std::string m_ParticleSystem;
    bool m_IncludeChildren = true;
    bool m_ClearBeforePlay = true;
};

}  // namespace Brackenmill::Animation::Tweening
