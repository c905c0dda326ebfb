#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` handle points to: the settings and the play head of one tween or sequence.
class TweenPlayback {
public:
    struct Step {
        float start;
        std::shared_ptr<TweenPlayback> tween;
    };

    bool IsActive() const { return !m_IsKilled && target; }
    bool IsComplete() const { return m_IsComplete; }
    /// Of all loops, without the delay.
    float TotalLength() const;

    /// Runs through the delay, moves the play head, and kills the tween when it has completed.
    void Advance(float seconds);
    void Kill();
    /// Ends it without a callback.
    void Abandon();
    /// Lets go of the callbacks, which may hold handles to this very tween. Not while it is being advanced.
    void Release();

    Ref<const Trackable> target;
    std::string id;
    float duration = 0;  ///< Of one loop.
    float delay = 0;
    int loops = 1;  ///< Negative is endless.
    LoopType loopType = LoopType::Restart;
    Easing easing;
    bool isUnscaled = false;
    bool isPaused = false;
    bool isNested = false;  ///< Moved by a sequence.

    std::function<tween::Writer()> begin;
    std::vector<Step> steps;

    Tween::Callback onStart;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;
    Tween::Callback onKill;

private:
    /// `laps` are the whole runs added by incremental loops of the sequences around this tween.
    void Seek(double position, int laps);
    void Show(int loop, float timeInLoop, int laps);
    void ShowSteps(float time, bool backwards, int laps);
    void RewindSteps(int laps);
    void Call(const Tween::Callback& callback) const;

    tween::Writer m_Write;
    double m_Elapsed = 0;    ///< With the delay.
    double m_Position = -1;  ///< Over all loops; negative while the play head is before the tween.
    int m_Loop = 0;
    float m_Shown = 0;  ///< The time within the loop that the steps were last moved to.
    bool m_HasStarted = false;
    bool m_IsComplete = false;
    bool m_IsKilled = false;
};

}  // namespace engine
