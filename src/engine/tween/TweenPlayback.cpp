/*
 * Moves the play head of one tween or of a whole tree of them. `Advance` adds up time for the
 * outermost tween only; `Seek` turns a position into a loop and a time within it, and `Show`
 * writes the value or passes the time on to the steps, which are moved by `Seek` in turn.
 * Positions are absolute, so steps can also be played backwards. Callbacks may kill the tween at
 * several points, so its state is tested again after them.
 */
#include "engine/tween/TweenPlayback.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Frame times summed in floats fall just short of round durations, which would cost a frame.
constexpr double SLACK = 1e-5;

/// A long frame over very short loops replays no more of them than this.
constexpr int MAX_LOOPS_REPLAYED = 64;

}  // namespace

float TweenPlayback::TotalLength() const {
    return loops < 0 ? INFINITE : duration * static_cast<float>(loops);
}

void TweenPlayback::Advance(float seconds) {
    m_Elapsed += seconds;
    if (m_Elapsed + SLACK < delay) return;
    Seek(std::max(m_Elapsed - delay, 0.0), 0);
    if (m_IsComplete) Kill();
}

void TweenPlayback::Kill() {
    if (!IsActive()) return;
    // Comes before the callback, so that a `Kill` from inside it returns at once. Steps are ended
    // without their own kill callbacks.
    Abandon();
    if (onKill) log::Guard("a tween callback", std::exchange(onKill, {}));
}

void TweenPlayback::Abandon() {
    m_IsKilled = true;
    for (const Step& step : steps) step.tween->Abandon();
}

void TweenPlayback::Release() {
    for (const Step& step : steps) step.tween->Release();
    steps.clear();
    begin = nullptr;
    m_Write = nullptr;
    onStart = onUpdate = onComplete = onKill = nullptr;
}

void TweenPlayback::Seek(double position, int laps) {
    const bool isAtEnd = position + SLACK >= TotalLength();
    if (isAtEnd) position = TotalLength();
    // Nothing is written and no update is reported while the play head stands still, as for steps
    // that are already over.
    if (!IsActive() || position == m_Position) return;
    m_Position = position;

    if (!std::exchange(m_HasStarted, true)) {
        Call(onStart);
        if (!IsActive()) return;
        if (begin) m_Write = begin();
    }

    // The end belongs to the last loop: with three loops of 2 seconds, position 6 would otherwise
    // fall into a fourth loop at time 0.
    if (isAtEnd || duration <= 0) {
        Show(std::max(loops - 1, 0), duration, laps);
    } else {
        const int loop = FloorToInt(position / duration);
        Show(loop, static_cast<float>(position - loop * static_cast<double>(duration)), laps);
    }
    Call(onUpdate);

    // Becomes false again when a sequence moves the play head back, so a step can complete once
    // more in a later loop.
    m_IsComplete = isAtEnd && IsActive();
    if (m_IsComplete) Call(onComplete);
}

void TweenPlayback::Show(int loop, float timeInLoop, int laps) {
    const auto isMirrored = [this](int index) { return loopType == LoopType::Yoyo && index % 2 == 1; };
    const auto lapsIn = [&](int index) { return loopType == LoopType::Incremental ? laps + index : laps; };
    const float time = isMirrored(loop) ? duration - timeInLoop : timeInLoop;

    if (m_Write) {
        const float share = duration > 0 ? time / duration : isMirrored(loop) ? 0 : 1;
        // Incremental runs go beyond 1: halfway through the second run, a linear tween from 0 to
        // 10 gets progress 1.5 and writes 15.
        m_Write(easing(share) + static_cast<float>(lapsIn(loop)));
        return;
    }

    // A sequence plays out each loop that it leaves, so that no step or call is skipped.
    m_Loop = std::clamp(m_Loop, loop - MAX_LOOPS_REPLAYED, loop);
    // Each loop left behind is played to its end. Before a forward loop the steps are rewound; a
    // mirrored one goes on from where they stand.
    while (m_Loop < loop) {
        ShowSteps(isMirrored(m_Loop) ? 0 : duration, isMirrored(m_Loop), lapsIn(m_Loop));
        if (!isMirrored(++m_Loop)) RewindSteps(lapsIn(m_Loop));
    }
    ShowSteps(time, time < m_Shown, lapsIn(loop));
}

void TweenPlayback::ShowSteps(float time, bool backwards, int laps) {
    m_Shown = time;
    const size_t count = steps.size();
    for (size_t i = 0; i < count; ++i) {
        // Backwards, the earliest step is written last and so wins on a shared property. The copy
        // stays valid if a callback adds steps.
        const Step step = steps[backwards ? count - 1 - i : i];
        TweenPlayback& tween = *step.tween;
        if (time + SLACK >= step.start) {
            tween.Seek(std::max(time - step.start, 0.0f), laps);
        } else if (tween.m_Position >= 0) {
            // Writes the start value. A step of length 0 is skipped, since for it position 0 is
            // also the end and would complete it.
            if (tween.duration > 0) tween.Seek(0, laps);
            tween.RewindSteps(laps);
            tween.m_Position = -1;
        }
    }
}

void TweenPlayback::RewindSteps(int laps) {
    // -1 lies before every start, so each step that has been reached goes back to its beginning.
    ShowSteps(-1, true, laps);
}

// Does nothing once the tween is killed, which is why `Kill` runs its callback without this
// method.
void TweenPlayback::Call(const Tween::Callback& callback) const {
    // A copy is called, since a callback may replace itself.
    if (callback && IsActive()) log::Guard("a tween callback", Tween::Callback(callback));
}

}  // namespace engine
