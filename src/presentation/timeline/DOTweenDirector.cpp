/*
 * Runs a timeline on request and holds input back while it plays. Play starts the player and
 * enables the component, whose Update then watches for the end, raises the completion event and
 * disables the component again, which releases the input. Directors share one count of holders, so
 * that the first takes the input lock and the last gives it up. The event system follows that
 * count by a delayed call.
 */
#include "presentation/timeline/DOTweenDirector.h"

#include "core/controls/ControlManager.h"
#include "engine/ui/events/EventSystem.h"
#include "presentation/timeline/DOTweenTimelineClip.h"

namespace Brackenmill::Animation::Tweening {

using Tarnwell::Controls::ControlManager;

void DOTweenPlayableTrack::HandleCreateMixer() {
    for (engine::TimelineClip& clip : clips) {
        clip.displayName = dynamic_cast<const IDOTweenTimelineClip&>(*clip.asset).GetDisplayName();
    }
}

void DOTweenTimelineAsset::Describe(engine::TypeInfo<DOTweenTimelineAsset>& type) {
    type.Base<TimelineAsset>();
    type.Field("ShouldDisableInput", &DOTweenTimelineAsset::ShouldDisableInput);
}

void DOTweenDirector::Describe(engine::TypeInfo<DOTweenDirector>& type) {
    type.Requires<engine::TimelinePlayer>();
    type.Operation("Play", &DOTweenDirector::Play);
    type.Operation("Stop", &DOTweenDirector::Stop);
    type.Operation("Evaluate", &DOTweenDirector::Evaluate);
}

std::shared_ptr<DOTweenTimelineAsset> DOTweenDirector::PlayableAsset() const {
    return std::dynamic_pointer_cast<DOTweenTimelineAsset>(Director().timeline);
}

void DOTweenDirector::HandleCreate() {
    HandleEdit();
    Director().RebuildGraph();
}

void DOTweenDirector::HandleEdit() {
    Director().playOnCreate = false;
    SetEnabled(false);
}

void DOTweenDirector::Play() {
    Director().Play();
    SetEnabled(true);
    const auto asset = PlayableAsset();
    // A timeline of another kind plays without holding input.
    if (asset && asset->ShouldDisableInput && Director().IsPlaying()) HoldInput();
}

void DOTweenDirector::Update() {
    if (Director().IsPlaying()) return;
    OnSequenceCompleted.RaiseGuarded("OnSequenceCompleted");
    // A listener may have played it again, or destroyed it.
    if (IsAlive() && !Director().IsPlaying()) OnEnd();
}

void DOTweenDirector::HoldInput() {
    // A director counts once however often it is played. With two playing in turn the count goes
    // 1, 2, 1, 0, and the lock is touched only at the first and last step.
    if (std::exchange(m_HoldsInput, true) || ++*s_InputLock > 1) return;
    ControlManager::Instance().AddLock(INPUT_LOCK);
    SetInputSystemActive();
}

void DOTweenDirector::ReleaseInput() {
    if (!std::exchange(m_HoldsInput, false) || --*s_InputLock > 0) return;
    ControlManager::Instance().ReleaseLock(INPUT_LOCK);
    SetInputSystemActive();
}

void DOTweenDirector::SetInputSystemActive() {
    m_OwesSwitch = true;
    Invoke("SetInputSystemActive", 0, [this] { SwitchEventSystem(); });
}

void DOTweenDirector::HandleDestroy() {
    // The delayed call is lost with the component.
    if (m_OwesSwitch) SwitchEventSystem();
}

void DOTweenDirector::SwitchEventSystem() {
    m_OwesSwitch = false;
    // Reads the count now rather than when the call was requested, so a hold and a release within
    // one frame leave the event system enabled.
    engine::EventSystem::Instance().SetEnabled(*s_InputLock == 0);
}

}  // namespace Brackenmill::Animation::Tweening
