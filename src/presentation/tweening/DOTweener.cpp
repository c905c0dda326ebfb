/*
 * Plays one configured animation on its object, by call or at the moments chosen in m_AutoStart
 * and m_AutoStop. Every start goes through BuildSequence, whose routine stops the old sequence,
 * waits out the delay, makes the component for the animation type and wraps its tween in a looped
 * sequence. m_Sequence is the handle for stopping and pausing, while m_ActiveComponent stays
 * behind after a stop so that values can still be reset. The helpers at the end find tweeners by
 * name and wait for several at once.
 */
#include "presentation/tweening/DOTweener.h"

#include <algorithm>
#include <stdexcept>

#include "core/extensions/AnimationExtensions.h"
#include "presentation/tweening/DOTweenerKinds.h"

namespace Tarnwell::DOTweeners {
namespace {

engine::Ref<DOTweener> FirstNamed(const std::vector<engine::Ref<DOTweener>>& tweeners, std::string_view name) {
    // With duplicate names the first in the list wins, and no match gives an empty reference.
    const auto found = std::ranges::find_if(tweeners, [name](const auto& one) { return one->TweenName() == name; });
    return found == tweeners.end() ? nullptr : *found;
}

}  // namespace

void DOTweener::Describe(engine::TypeInfo<DOTweener>& type) {
    type.Field("m_TweenName", &DOTweener::m_TweenName);
    type.Field("m_AutoStart", &DOTweener::m_AutoStart);
    type.Field("m_AutoStop", &DOTweener::m_AutoStop);
    type.Field("m_DelayOnStart", &DOTweener::m_DelayOnStart);
    type.Field("m_ResetValueOnStart", &DOTweener::m_ResetValueOnStart);
    type.Field("m_ResetValueBeforeDelay", &DOTweener::m_ResetValueBeforeDelay);
    type.Field("m_ResetValueOnKill", &DOTweener::m_ResetValueOnKill);
    type.Field("m_AnimationType", &DOTweener::m_AnimationType);
    type.Field("m_Curve", &DOTweener::m_Curve);
    type.Field("m_LoopCount", &DOTweener::m_LoopCount);
    type.Field("m_LoopType", &DOTweener::m_LoopType);
    type.Field("m_Duration", &DOTweener::m_Duration);
    type.Field("m_DelayBetweenLoops", &DOTweener::m_DelayBetweenLoops);
    type.Field("m_Amplitude", &DOTweener::m_Amplitude);
    type.Field("m_SpecifyStartEndValues", &DOTweener::m_SpecifyStartEndValues);
    type.Field("m_IndependentTimeScale", &DOTweener::m_IndependentTimeScale);
    type.Field("m_StartFloat", &DOTweener::m_StartFloat);
    type.Field("m_SpaceType", &DOTweener::m_SpaceType);
    type.Field("m_Axis", &DOTweener::m_Axis);
    type.Field("m_StartVector", &DOTweener::m_StartVector);
    type.Field("m_PredefinedPath", &DOTweener::m_PredefinedPath);
    type.Field("m_Path", &DOTweener::m_Path);
    type.Field("m_ReversePath", &DOTweener::m_ReversePath);
    type.Field("m_PathType", &DOTweener::m_PathType);
    type.Field("m_StartColor", &DOTweener::m_StartColor);
    type.Field("m_TargetColor", &DOTweener::m_TargetColor);
    type.Field("m_TargetGradient", &DOTweener::m_TargetGradient);
    type.Field("m_ColorMaterialID", &DOTweener::m_ColorMaterialID);
    type.Field("m_ColorProperty", &DOTweener::m_ColorProperty);
    type.Operation("Play", &DOTweener::Play);
    type.Operation("PlayReverse", &DOTweener::PlayReverse);
    type.Operation("Stop", &DOTweener::Stop);
    type.Operation("Pause", &DOTweener::Pause);
    type.Operation("Resume", &DOTweener::Resume);
    type.Operation("OnShow", &DOTweener::OnShow);
    type.Operation("OnHide", &DOTweener::OnHide);
}

void DOTweener::HandleCreate() {
    // From here on an edit may restart the animation; HandleEdit ignores those that come earlier.
    m_Ready = true;
    if (m_AutoStart == StartBehaviour::OnCreation) BuildSequence();
}

void DOTweener::HandleEnable() {
    // An automatic start keeps the last direction: after PlayReverse, the next enabling runs in
    // reverse again until Play is called.
    if (m_AutoStart == StartBehaviour::WhenEnabled) BuildSequence();
}

void DOTweener::HandleDisable() {
    if (m_AutoStop == StopBehaviour::WhenDisabled) Stop();
}

void DOTweener::OnShow() {
    if (m_AutoStart == StartBehaviour::OnShow) BuildSequence();
}

void DOTweener::OnHide() {
    if (m_AutoStop == StopBehaviour::OnHide) Stop();
}

void DOTweener::HandleEdit() {
    // Rebuilding is what makes edited settings take effect. A manual tweener that is idle stays
    // idle.
    if (m_Ready && (m_AutoStart != StartBehaviour::Manual || IsPlaying())) BuildSequence();
}

void DOTweener::Play() {
    m_Reverse = false;
    BuildSequence();
}

void DOTweener::PlayReverse() {
    m_Reverse = true;
    BuildSequence();
}

void DOTweener::Stop() {
    m_Paused = false;
    // The member is emptied before the kill, so a kill callback already finds no sequence here.
    std::exchange(m_Sequence, {}).Kill();
}

void DOTweener::Pause() {
    m_Sequence.Pause();
    m_Paused = m_Sequence.IsActive();
}

void DOTweener::Resume() {
    m_Sequence.Resume();
    m_Paused = false;
}

// The reference is a parameter and not a capture, because a coroutine keeps its parameters while
// the lambda is gone after this statement. An endless loop keeps the caller waiting until it is
// stopped.
engine::Routine DOTweener::WaitForCompletion() {
    // The waiting routine may belong to another component, and outlive this one.
    return [](engine::Ref<DOTweener> self) -> engine::Routine {
        while (self && self->IsPlaying()) co_await engine::NextFrame();
    }(this);
}

void DOTweener::BuildSequence() {
    // Drops a start that is still waiting out its delay; otherwise two routines would each go on
    // to build a sequence.
    StopAllRoutines();
    StartRoutine(Co_BuildSequence());
}

engine::Routine DOTweener::Co_BuildSequence() {
    Stop();
    const bool appliesStartValues = m_ResetValueOnStart && m_SpecifyStartEndValues;
    if (appliesStartValues && m_ResetValueBeforeDelay) {
        // Shows the start value during the delay: with a start of 0 and a delay of 2, the object
        // sits at 0 for those 2 seconds rather than jumping there afterwards.
        m_ActiveComponent = InstantiateComponent();
        ResetValues();
    }
    if (m_DelayOnStart > 0) co_await engine::Seconds(m_DelayOnStart);

    m_Sequence = engine::Sequence(this);
    m_Sequence.Looped(m_LoopCount, m_LoopType).Unscaled(m_IndependentTimeScale);
    if (m_ResetValueOnKill) m_Sequence.WhenKilled([this] { ResetValues(); });

    // The order matters. A repeat resets through the component at hand, before a new one takes its
    // place. The first run has no earlier state to go back to, so it resets only after the
    // creation, and only when start values are given.
    if (m_ResetValueOnStart && m_PlayedAtLeastOnce) ResetValues();
    m_ActiveComponent = InstantiateComponent();
    if (appliesStartValues && !m_PlayedAtLeastOnce) ResetValues();

    // Reverse play changes the curve alone; the component is built as for forward play.
    const engine::Curve ease = m_Reverse ? AnimationExtensions::Reverse(m_Curve) : m_Curve;
    // The wait is inside the loop, so with a duration of 1 and a delay of 0.5 each round lasts
    // 1.5, the last one too.
    m_Sequence.Then(m_ActiveComponent->Build(Object()).Eased(ease)).ThenWait(m_DelayBetweenLoops);
    m_PlayedAtLeastOnce = true;
}

void DOTweener::ResetValues() {
    if (!m_IsQuitting && m_ActiveComponent) m_ActiveComponent->Reset(Object());
}

std::unique_ptr<IDOTweener> DOTweener::InstantiateComponent() const {
    // Scale has no space, so the pack is empty for it. With given values m_StartVector and m_Axis
    // go in and m_Amplitude is left out; otherwise m_Axis is paired with m_Amplitude.
    const auto vectorKind = [this]<class Kind>(std::type_identity<Kind>, auto... space) {
        return m_SpecifyStartEndValues ? std::make_unique<Kind>(space..., m_StartVector, m_Axis, m_Duration)
                                       : std::make_unique<Kind>(space..., m_Axis, m_Amplitude, m_Duration);
    };
    const auto pathKind = [this](const auto& points) {
        return std::make_unique<DOTweenerPath>(m_SpaceType, points, m_PathType, m_ReversePath, m_Amplitude, m_Duration);
    };
    const auto given = [this](auto start) { return m_SpecifyStartEndValues ? std::optional(start) : std::nullopt; };

    switch (m_AnimationType) {
        case Type::Translate:
            return vectorKind(std::type_identity<DOTweenerTranslate>(), m_SpaceType);
        case Type::Rotate:
            return vectorKind(std::type_identity<DOTweenerRotate>(), m_SpaceType);
        case Type::Scale:
            return vectorKind(std::type_identity<DOTweenerScale>());
        case Type::Color:
            return std::make_unique<DOTweenerColor>(given(m_StartColor), m_TargetColor, m_ColorMaterialID,
                                                    m_ColorProperty, m_Duration);
        case Type::Fill:
            return std::make_unique<DOTweenerFill>(given(m_StartFloat), m_Amplitude, m_Duration);
        case Type::Gradient:
            return std::make_unique<DOTweenerGradient>(m_TargetGradient, m_ColorMaterialID, m_ColorProperty,
                                                       m_Duration);
        case Type::Path:
            return m_PredefinedPath == PredefinedPath::Custom ? pathKind(m_Path) : pathKind(m_PredefinedPath);
    }
    throw std::out_of_range("[DOTweener] Unknown animation type on object " + Object().Name());
}

engine::Ref<DOTweener> DOTweenerExtensions::GetDOTweener(const engine::SceneObject& object, std::string_view name) {
    return FirstNamed(object.GetComponents<DOTweener>(), name);
}

engine::Ref<DOTweener> DOTweenerExtensions::GetDOTweenerInChildren(const engine::SceneObject& object,
                                                                   std::string_view name) {
    return FirstNamed(object.GetComponentsInChildren<DOTweener>(), name);
}

engine::Routine DOTweenerExtensions::WaitForCompletion(std::vector<engine::Ref<DOTweener>> tweeners) {
    // Endless loops are passed over, as they would never let the wait finish, and so are destroyed
    // tweeners. The list is taken by value so that it lives as long as the routine.
    const auto isAwaited = [](const auto& one) { return one && one->LoopCount() >= 0 && one->IsPlaying(); };
    while (std::ranges::any_of(tweeners, isAwaited)) co_await engine::NextFrame();
}

}  // namespace Tarnwell::DOTweeners
