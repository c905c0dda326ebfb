/*
 * Turns authored timeline clips into behaviours that tween an object, play a sound or start
 * particles. A clip is plain data; its CreateBehaviour copies the settings into a behaviour and
 * has the player resolve object keys where there are some. The timeline then drives the tween
 * behaviour: the start of the graph may show the initial value, a play creates or resumes the
 * tween, and a pause before the clip's end halts it. The tween runs by itself between those calls,
 * with m_ActiveTween as the link to it. The trigger behaviours act on play alone.
 */
#include "presentation/timeline/DOTweenTimelineClip.h"

#include <stdexcept>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/tweening/DOTweenerKinds.h"

namespace Brackenmill::Animation::Tweening {
namespace {

namespace tween = engine::tween;
namespace helpers = Tarnwell::DOTweenHelpers::DOTweenExtensions;
using engine::PlayableInfo;
using engine::SceneObject;
using Tarnwell::Audio::AudioManager;
using Tarnwell::DOTweeners::DOTweenerColor;
using Kind = DOTweenTimelineAnimationType;

/// As a tweener would colour it, but a clip has no way to name a material's property.
DOTweenerColor ColorTweenOf(const SceneObject& object, const engine::Color& target, float duration) {
    // Finding no component at all is treated like finding a renderer, so one test turns both into
    // the error.
    if (DOTweenerColor::GetAffectedComponent(object).value_or("Renderer") == "Renderer") {
        throw std::runtime_error("[DOTweenTimelineSequence] Could not find a color property on object " +
                                 object.Name());
    }
    return {std::nullopt, target, 0, {}, duration};
}

engine::Image& ImageOf(const SceneObject& object) {
    if (const auto image = object.GetComponent<engine::Image>()) return *image;
    throw std::runtime_error("[DOTweenTimelineSequence] Could not find an image component on object " + object.Name());
}

class DOTweenTimelineAudioTriggerBehaviour final : public engine::PlayableBehaviour {
public:
    explicit DOTweenTimelineAudioTriggerBehaviour(const DOTweenTimelineAudioTriggerClip& clip)
        : m_AudioEvent(clip.m_AudioEvent), m_Pitch(clip.m_Pitch), m_Volume(clip.m_Volume) {}

    void HandlePlay(const PlayableInfo&) override {
        // Without a volume of its own the clip passes on an empty optional, and the event's volume
        // stands.
        AudioManager::Play(AudioManager::IntToMainEnum(m_AudioEvent), {.pitch = m_Pitch, .customVolume = m_Volume});
    }

private:
    int m_AudioEvent;
    float m_Pitch;
    std::optional<float> m_Volume;
};

class DOTweenTimelineParticleTriggerBehaviour final : public engine::PlayableBehaviour {
public:
    DOTweenTimelineParticleTriggerBehaviour(const DOTweenTimelineParticleTriggerClip& clip,
                                            engine::Ref<SceneObject> object)
        : m_ParticleSystem(object ? object->GetComponent<engine::ParticleSystem>() : nullptr),
          m_IncludeChildren(clip.m_IncludeChildren),
          m_ClearBeforePlay(clip.m_ClearBeforePlay) {}

    void HandlePlay(const PlayableInfo&) override {
        // Cleared first, the effect restarts from nothing; otherwise particles still alive stay
        // among the new ones.
        if (m_ClearBeforePlay) m_ParticleSystem->StopAndClear();
        m_ParticleSystem->Play(m_IncludeChildren ? engine::Children::Included : engine::Children::Excluded);
    }

private:
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
    bool m_IncludeChildren;
    bool m_ClearBeforePlay;
};

}  // namespace

void DOTweenTimelineClip::Describe(engine::TypeInfo<DOTweenTimelineClip>& type) {
    // These names are the keys that authored timelines use, so renaming one loses the values
    // stored under it. A parameter added to DOTweenClipParameters needs a line here too before a
    // timeline can set it.
    type.Field("m_AffectedTransform", &DOTweenTimelineClip::m_AffectedTransform);
    type.Field("m_SetInitialValuesAtStart", &DOTweenTimelineClip::m_SetInitialValuesAtStart);
    type.Field("m_AnimationType", &DOTweenTimelineClip::m_AnimationType);
    type.Field("m_Curve", &DOTweenTimelineClip::m_Curve);
    type.Field("m_TargetVector3Parameter", &DOTweenTimelineClip::m_TargetVector3Parameter);
    type.Field("m_InitialVector3Parameter", &DOTweenTimelineClip::m_InitialVector3Parameter);
    type.Field("m_TargetColorParameter", &DOTweenTimelineClip::m_TargetColorParameter);
    type.Field("m_InitialColorParameter", &DOTweenTimelineClip::m_InitialColorParameter);
    type.Field("m_TargetTransformParameter", &DOTweenTimelineClip::m_TargetTransformParameter);
    type.Field("m_InitialTransformParameter", &DOTweenTimelineClip::m_InitialTransformParameter);
    type.Field("m_TargetFloatParameter", &DOTweenTimelineClip::m_TargetFloatParameter);
    type.Field("m_InitialFloatParameter", &DOTweenTimelineClip::m_InitialFloatParameter);
    type.Field("m_ScreenDirectionParameter", &DOTweenTimelineClip::m_ScreenDirectionParameter);
    type.Field("m_BooleanParameter", &DOTweenTimelineClip::m_BooleanParameter);
    type.Field("m_Loop", &DOTweenTimelineClip::m_Loop);
    type.Field("m_LoopType", &DOTweenTimelineClip::m_LoopType);
    type.Field("m_DelayBetweenLoops", &DOTweenTimelineClip::m_DelayBetweenLoops);
}

std::unique_ptr<engine::PlayableBehaviour> DOTweenTimelineClip::CreateBehaviour(
    const engine::TimelinePlayer& player) const {
    return std::make_unique<DOTweenPlayableBehaviour>(*this, player);
}

// Copies only the parameter part of the clip and looks its three object keys up once, so later
// edits to the clip do not reach this behaviour.
DOTweenPlayableBehaviour::DOTweenPlayableBehaviour(const DOTweenTimelineClip& clip,
                                                   const engine::TimelinePlayer& player)
    : DOTweenClipParameters(clip),
      m_AffectedTransform(player.Resolve(clip.m_AffectedTransform)),
      m_TargetTransformParameter(player.Resolve(clip.m_TargetTransformParameter)),
      m_InitialTransformParameter(player.Resolve(clip.m_InitialTransformParameter)) {}

DOTweenPlayableBehaviour::~DOTweenPlayableBehaviour() {
    // A paused tween counts among those that would never finish, since this behaviour holds the
    // handle that could resume it.
    if (m_Loop || !m_ActiveTween.IsPlaying()) m_ActiveTween.Kill();
}

SceneObject& DOTweenPlayableBehaviour::Affected() const {
    if (!m_AffectedTransform) throw std::runtime_error("[DOTweenTimeline] No affected transform specified");
    return *m_AffectedTransform;
}

void DOTweenPlayableBehaviour::HandleGraphStart() {
    SceneObject& object = Affected();
    if (!m_SetInitialValuesAtStart || !m_BooleanParameter) return;
    // A slide has no initial value to apply: it works out its own place outside the canvas, so
    // until then the object is hidden instead.
    if (m_AnimationType == Kind::TranslateOutOfScreen) object.SetActive(false);
    ApplyInitialValue(engine::Space::Self);
}

void DOTweenPlayableBehaviour::HandlePlay(const PlayableInfo& info) {
    SceneObject& object = Affected();
    if (!info.isPlayback) return KillAndResetTween();
    // Active but not playing means that HandlePause halted it halfway, so it goes on from there;
    // building a new one would start the clip's movement over.
    if (m_ActiveTween.IsActive() && !m_ActiveTween.IsPlaying()) return m_ActiveTween.Resume();

    object.SetActive(true);
    // Has to come before the tween is created, because CreateTween passes on targets and no
    // initial values.
    if (m_BooleanParameter) ApplyInitialValue(engine::Space::World);
    m_ActiveTween = CreateTween(static_cast<float>(info.length)).Eased(m_Curve);
    if (m_Loop) {
        // The wait is part of each round: a clip of length 2 with a delay of 0.5 repeats every
        // 2.5. The handle now means the whole sequence, so pausing or killing it covers the loop
        // and not just one pass.
        m_ActiveTween =
            engine::Sequence(object).Then(m_ActiveTween).ThenWait(m_DelayBetweenLoops).Looped(-1, m_LoopType);
    }
}

void DOTweenPlayableBehaviour::HandlePause(const PlayableInfo& info) {
    // Tells the clip's own end from an interruption. With a length of 0.25, a pause at 0.1 halts
    // the tween for a later resume, while one at 0.25 lets it complete, or lets a loop carry on
    // past the clip.
    const bool hasEnded = engine::Approximately(static_cast<float>(info.time), static_cast<float>(info.length));
    if (!hasEnded) m_ActiveTween.Pause();
}

void DOTweenPlayableBehaviour::ApplyInitialValue(engine::Space rotationSpace) const {
    SceneObject& object = Affected();
    switch (m_AnimationType) {
        case Kind::TranslateOutOfScreen:
            return;
        case Kind::TranslateTo:
            return object.SetPosition(m_InitialTransformParameter->Position());
        case Kind::Rotate:
            if (rotationSpace == engine::Space::World) return object.SetEulerAngles(m_InitialVector3Parameter);
            return object.SetLocalEulerAngles(m_InitialVector3Parameter);
        case Kind::Scale:
            return object.SetLocalScale(m_InitialVector3Parameter);
        case Kind::Color:
            // No tween is built here; the tweener only serves to set the colour, so a duration of
            // 0 will do.
            return ColorTweenOf(object, m_TargetColorParameter, 0).SetColor(object, m_InitialColorParameter);
        case Kind::Fill:
            return ImageOf(object).SetFillAmount(m_InitialFloatParameter);
    }
}

engine::Tween DOTweenPlayableBehaviour::CreateTween(float duration) const {
    SceneObject& object = Affected();
    switch (m_AnimationType) {
        case Kind::TranslateOutOfScreen: {
            // Default arguments do not carry over to a function pointer, which is why the snapping
            // flag is spelt out in the call.
            const auto slide = m_BooleanParameter ? &helpers::DOMoveInScreen : &helpers::DOMoveOutOfScreen;
            return slide(*object.GetComponent<engine::RectTransform>(), m_ScreenDirectionParameter, duration, false);
        }
        case Kind::TranslateTo:
            // The destination is read once, here, so a target that moves during the tween is not
            // followed.
            return tween::Move(object, m_TargetTransformParameter->Position(), duration);
        case Kind::Rotate:
            return tween::Rotate(object, m_TargetVector3Parameter, duration);
        case Kind::Scale:
            return tween::Scale(object, m_TargetVector3Parameter, duration);
        case Kind::Color:
            return ColorTweenOf(object, m_TargetColorParameter, duration).Build(object);
        case Kind::Fill:
            return tween::Fill(ImageOf(object), m_TargetFloatParameter, duration);
    }
    // Reached only by a value outside the enum, since each of the six kinds returns above.
    return {};
}

void DOTweenTimelineAudioTriggerClip::Describe(engine::TypeInfo<DOTweenTimelineAudioTriggerClip>& type) {
    type.Field("m_AudioEvent", &DOTweenTimelineAudioTriggerClip::m_AudioEvent);
    type.Field("m_Pitch", &DOTweenTimelineAudioTriggerClip::m_Pitch);
    type.Field("m_Volume", &DOTweenTimelineAudioTriggerClip::m_Volume);
}

std::unique_ptr<engine::PlayableBehaviour> DOTweenTimelineAudioTriggerClip::CreateBehaviour(
    const engine::TimelinePlayer&) const {
    return std::make_unique<DOTweenTimelineAudioTriggerBehaviour>(*this);
}

void DOTweenTimelineParticleTriggerClip::Describe(engine::TypeInfo<DOTweenTimelineParticleTriggerClip>& type) {
    type.Field("m_ParticleSystem", &DOTweenTimelineParticleTriggerClip::m_ParticleSystem);
    type.Field("m_IncludeChildren", &DOTweenTimelineParticleTriggerClip::m_IncludeChildren);
    type.Field("m_ClearBeforePlay", &DOTweenTimelineParticleTriggerClip::m_ClearBeforePlay);
}

std::unique_ptr<engine::PlayableBehaviour> DOTweenTimelineParticleTriggerClip::CreateBehaviour(
    const engine::TimelinePlayer& player) const {
    // The key is resolved here, so the behaviour gets a scene object and looks up the particle
    // system on it once.
    return std::make_unique<DOTweenTimelineParticleTriggerBehaviour>(*this, player.Resolve(m_ParticleSystem));
}

}  // namespace Brackenmill::Animation::Tweening
