/*
 * Handles share one `TweenPlayback` with the `TweenSystem`, which moves it on. The setters change
 * that playback while it is active and return another handle to it, so calls can be chained.
 * `Custom` makes and registers every playback, and a sequence is one whose steps are other
 * playbacks. The functions that work by target or id search the system's list, where steps of
 * sequences are left out.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/host/System.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// The result is a list of its own, so callbacks may start or kill tweens while a caller walks
// through it.
auto TweensOf(Ref<const Trackable> target) {
    return System<TweenSystem>().Find([target](const TweenPlayback& tween) { return tween.target == target; });
}

}  // namespace

Tween Tween::Eased(Easing easing) const {
    if (IsActive()) m_Playback->easing = std::move(easing);
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (IsActive()) m_Playback->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Looped(int count, LoopType type) const {
    if (!IsActive()) return *this;
    // With 0 loops the total length would be 0, and the tween would jump to its end at once.
    m_Playback->loops = count == 0 ? 1 : count;
    m_Playback->loopType = type;
    return *this;
}

Tween Tween::Named(std::string id) const {
    if (IsActive()) m_Playback->id = std::move(id);
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (IsActive()) m_Playback->isUnscaled = unscaled;
    return *this;
}

Tween Tween::WhenStarted(Callback callback) const {
    if (IsActive()) m_Playback->onStart = std::move(callback);
    return *this;
}

Tween Tween::WhenUpdated(Callback callback) const {
    if (IsActive()) m_Playback->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::WhenCompleted(Callback callback) const {
    if (IsActive()) m_Playback->onComplete = std::move(callback);
    return *this;
}

Tween Tween::WhenKilled(Callback callback) const {
    if (IsActive()) m_Playback->onKill = std::move(callback);
    return *this;
}

// `TweenSystem::Step` skips a paused tween, so its delay stands still too. A step of a sequence is
// moved by `Seek`, which does not look at this flag.
void Tween::Pause() const {
    if (m_Playback) m_Playback->isPaused = true;
}

void Tween::Resume() const {
    if (m_Playback) m_Playback->isPaused = false;
}

void Tween::Kill() const {
    // The kill callback may drop this very handle.
    if (const auto playback = m_Playback; playback && !playback->isNested) playback->Kill();
}

bool Tween::IsActive() const {
    return m_Playback && m_Playback->IsActive();
}

// A tween is still active while its completion callback runs, and a completed step stays active
// until its sequence ends, so completion is tested separately.
bool Tween::IsPlaying() const {
    return IsActive() && !m_Playback->isPaused && !IsComplete();
}

bool Tween::IsComplete() const {
    return m_Playback && m_Playback->IsComplete();
}

// Starts with length 0 and nothing to write; `Then` and `ThenWait` make it longer.
Sequence::Sequence(Ref<const Trackable> target) : Tween(tween::Custom(target, 0, {})) {}

Sequence Sequence::Then(const Tween& tween) const {
    if (!IsActive() || !tween.IsActive()) return *this;
    TweenPlayback& step = *tween.m_Playback;
    if (step.loops < 0) throw std::invalid_argument("an endless tween cannot be part of a sequence");
    if (step.isNested || &step == m_Playback.get()) throw std::invalid_argument("a tween can join only one sequence");

    step.isNested = true;
    // The step's own delay is built into its start, as `Seek` knows no delay. In a sequence of 2
    // seconds, a tween with delay 0.5 and three loops of 1 second starts at 2.5, and the sequence
    // grows to 5.5.
    m_Playback->steps.push_back({m_Playback->duration + step.delay, tween.m_Playback});
    return ThenWait(step.delay + step.TotalLength());
}

Sequence Sequence::ThenWait(float seconds) const {
    if (IsActive()) m_Playback->duration += std::max(seconds, 0.0f);
    return *this;
}

// The call is a step of length 0 that completes as soon as the play head reaches it, so it adds no
// time.
Sequence Sequence::ThenCall(Callback callback) const {
    return IsActive() ? Then(tween::Custom(m_Playback->target, 0, {}).WhenCompleted(std::move(callback))) : *this;
}

Tween tween::Custom(Ref<const Trackable> target, float duration, std::function<Writer()> begin) {
    auto playback = std::make_shared<TweenPlayback>();
    playback->target = target;
    // Negative, infinite and NaN durations become 0, so the playback divides only by positive,
    // finite numbers.
    playback->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    playback->begin = std::move(begin);
    return System<TweenSystem>().Start(std::move(playback));
}

void tween::Kill(Ref<const Trackable> target) {
    for (const auto& tween : TweensOf(target)) tween->Kill();
}

void tween::Kill(std::string_view id) {
    // Unnamed tweens have an empty id, so without the first test an empty `id` would kill all of
    // them.
    const auto hasId = [id](const TweenPlayback& tween) { return !id.empty() && tween.id == id; };
    for (const auto& tween : System<TweenSystem>().Find(hasId)) tween->Kill();
}

bool tween::IsTweening(Ref<const Trackable> target) {
    return !TweensOf(target).empty();
}

void tween::Reserve(int tweens, int sequences) {
    // Sequences are kept in the same list as single tweens, hence the sum.
    System<TweenSystem>().Reserve(std::max(tweens + sequences, 0));
}

// A sequence counts as one, whatever the number of its steps.
int tween::ActiveCount() {
    return static_cast<int>(System<TweenSystem>().Find([](const TweenPlayback&) { return true; }).size());
}

}  // namespace engine
