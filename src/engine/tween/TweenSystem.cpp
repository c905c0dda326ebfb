/*
 * Keeps the playbacks in the order in which they were started. `Step` first moves the outermost
 * ones and only then clears out the ended ones, so no playback is released while it is being
 * advanced.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace engine {

TweenSystem::~TweenSystem() {
    for (const auto& tween : m_Tweens) {
        tween->Abandon();
        // A callback may hold a handle to its own tween; without this the two would keep each
        // other alive.
        tween->Release();
    }
}

Tween TweenSystem::Start(std::shared_ptr<TweenPlayback> playback) {
    m_Tweens.push_back(playback);
    return Tween(std::move(playback));
}

void TweenSystem::Step() {
    // Tweens that callbacks start wait for the next step.
    const size_t count = m_Tweens.size();
    // An index, since callbacks may add to the list and move its storage.
    for (size_t i = 0; i < count; ++i) {
        TweenPlayback& tween = *m_Tweens[i];
        if (!tween.IsActive() || tween.isPaused || tween.isNested) continue;
        try {
            tween.Advance(tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta());
        } catch (const std::exception& error) {
            log::Error("{} (in a tween)", error.what());
            // An exception ends this tween alone, without its kill callback.
            tween.Abandon();
        }
    }

    std::erase_if(m_Tweens, [](const auto& tween) {
        // The sequence holds its steps itself, so they are dropped here without being released.
        if (tween->isNested) return true;
        if (tween->IsActive()) return false;
        // A tween whose target is gone has not been marked as killed yet, nor have its steps.
        tween->Abandon();
        tween->Release();
        return true;
    });
}

std::vector<std::shared_ptr<TweenPlayback>> TweenSystem::Find(
    const std::function<bool(const TweenPlayback&)>& matches) const {
    std::vector<std::shared_ptr<TweenPlayback>> found;
    for (const auto& tween : m_Tweens) {
        if (tween->IsActive() && !tween->isNested && matches(*tween)) found.push_back(tween);
    }
    return found;
}

}  // namespace engine
