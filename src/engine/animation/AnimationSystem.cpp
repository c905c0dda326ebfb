/*
 * Keeps lists of the timeline players and animators that have enabled themselves, and advances
 * them once in each step. Players go first, so an animator that a timeline switches on is posed in
 * that same step.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/content/Registry.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// An item switched off and on between two steps is still listed, and a second entry would step it
// twice.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, Ref<T> item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

void AnimationSystem::Add(Animator& animator) {
    AddOnce<Animator>(m_Animators, animator);
}

void AnimationSystem::Add(TimelinePlayer& player) {
    AddOnce<TimelinePlayer>(m_Players, player);
}

void AnimationSystem::Step() {
    StepAll(m_Players, Time::Delta());
    StepAll(m_Animators, Time::Delta());
}

template <class T>
void AnimationSystem::StepAll(std::vector<Ref<T>>& list, float seconds) {
    const auto isOff = [](const Ref<T>& item) { return !item || !item->IsActiveAndEnabled(); };
    // Disabling doesn't take an item off its list; it is dropped here instead.
    std::erase_if(list, isOff);
    // By index: an animation event may enable more, and those are posed in this same frame.
    for (size_t i = 0; i < list.size(); ++i) {
        // The copied reference outlives a reallocation of the list when the step adds items.
        if (const Ref<T> item = list[i]; !isOff(item)) log::Guard("an animation", [&] { item->Step(seconds); });
    }
}

void RegisterAnimation(Registry& registry) {
    registry.Add<Animator>();
    registry.Add<AnimatorController>().InFolder("animations");
    registry.Add<TimelinePlayer>();
    registry.Add<TimelineAsset>();
    registry.Add<PlayableTrack>();
    registry.AddSystem(Phase::Tweens, &TweenSystem::Step);
    registry.AddSystem(Phase::Animation, &AnimationSystem::Step);
}

}  // namespace engine
