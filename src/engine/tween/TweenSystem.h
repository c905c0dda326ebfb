#pragma once

#include <vector>

#include "engine/tween/TweenPlayback.h"

namespace engine {

/// Moves the running tweens on, oldest first, so that of two on one property the younger has the last word.
class TweenSystem {
public:
    ~TweenSystem();

    Tween Start(std::shared_ptr<TweenPlayback> playback);
    void Step();

    void Reserve(size_t count) { m_Tweens.reserve(count); }
    /// The active tweens that `matches` accepts, leaving out those inside sequences.
    std::vector<std::shared_ptr<TweenPlayback>> Find(const std::function<bool(const TweenPlayback&)>& matches) const;

private:
    std::vector<std::shared_ptr<TweenPlayback>> m_Tweens;
};

}  // namespace engine
