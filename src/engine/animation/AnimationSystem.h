#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Animator;
class Registry;
class TimelinePlayer;

/// Steps the enabled timeline players, then the enabled animators.
class AnimationSystem {
public:
    void Add(Animator& animator);
    void Add(TimelinePlayer& player);
    void Step();

private:
    template <class T>
    static void StepAll(std::vector<Ref<T>>& list, float seconds);

    std::vector<Ref<TimelinePlayer>> m_Players;
    std::vector<Ref<Animator>> m_Animators;
};

/// Tweens, animators and timelines.
void RegisterAnimation(Registry& registry);

}  // namespace engine
