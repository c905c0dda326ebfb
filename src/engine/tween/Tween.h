#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenPlayback;

/// `Yoyo` runs back and forth; with `Incremental` each run goes on from the end of the last.
enum class LoopType { Restart, Yoyo, Incremental };
ENGINE_ENUM(LoopType, Restart, Yoyo, Incremental)

/// A handle to a change over time. The tween starts by itself at the next tween step and runs whether or not a handle
/// is kept. It ends silently with its target. Every call is harmless on an empty handle or an ended tween.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    /// `Ease::OutQuad` unless set. A sequence has no ease of its own.
    Tween Eased(Easing easing) const;
    Tween Delayed(float seconds) const;
    /// 0 counts as one run; a negative count never ends.
    Tween Looped(int count, LoopType type = LoopType::Restart) const;
    /// For `tween::Kill`. Ids are global and need not be unique.
    Tween Named(std::string id) const;
    /// Runs in real time, whatever the time scale.
    Tween Unscaled(bool unscaled = true) const;

    // Each callback replaces the one set before.

    /// Once, after the delay and before the start value is read.
    Tween WhenStarted(Callback callback) const;
    Tween WhenUpdated(Callback callback) const;
    Tween WhenCompleted(Callback callback) const;
    /// On `Kill`, and after completion.
    Tween WhenKilled(Callback callback) const;

    void Pause() const;
    void Resume() const;
    /// Ends it where it is, without completing.
    void Kill() const;

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Active and not paused; also during the delay.
    bool IsPlaying() const;
    bool IsComplete() const;

protected:
    friend class TweenSystem;
    friend class Sequence;

    explicit Tween(std::shared_ptr<TweenPlayback> playback) : m_Playback(std::move(playback)) {}

    std::shared_ptr<TweenPlayback> m_Playback;
};

/// Tweens, waits and calls, one after another.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// Starts an empty sequence that ends with `target`. Fill it before the next tween step.
    explicit Sequence(Ref<const Trackable> target);

    /// Takes over a tween that has not started, with the delay and loops that it has now. From then on it is paused
    /// and killed only with the sequence. Throws for an endless one.
    Sequence Then(const Tween& tween) const;
    Sequence ThenWait(float seconds) const;
    Sequence ThenCall(Callback callback) const;
};

namespace tween {

/// Writes the state for an eased progress: 0 is the start value and 1 the end value.
using Writer = std::function<void(float progress)>;

/// The tween from which all others are made. `begin` runs when it starts, to read the start value.
Tween Custom(Ref<const Trackable> target, float duration, std::function<Writer()> begin);

/// From the value that `get` gives when the tween starts. `T` is whatever `LerpUnclamped` can blend.
template <class T, class Getter, class Setter>
Tween Property(Ref<const Trackable> target, Getter get, Setter set, T to, float duration) {
    return Custom(target, duration, [=]() -> Writer {
        return [=, from = T(get())](float progress) { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); };
    });
}

/// A getter and a setter of the target itself: `Property(camera, &Camera::Fov, &Camera::SetFov, 70.0f, 1)`.
template <class T, std::derived_from<Trackable> Target, class Getter, class Setter>
requires std::is_member_function_pointer_v<Getter> Tween Property(Target& target, Getter get, Setter set, T to,
                                                                  float duration) {
    return Property(
        target, [&target, get] { return (target.*get)(); }, [&target, set](const T& value) { (target.*set)(value); },
        to, duration);
}

/// A member of `owner`: `tween::Field(*this, m_Speed, 0, 0.5f)`.
template <class T>
Tween Field(Ref<const Trackable> owner, T& field, std::type_identity_t<T> to, float duration) {
    return Property(
        owner, [&field] { return field; }, [&field](const T& value) { field = value; }, to, duration);
}

/// Between two given values: `tween::Between(*this, 0.0f, 1.0f, 2, [this](float fade) { ... })`.
template <class T, class Setter>
Tween Between(Ref<const Trackable> target, T from, std::type_identity_t<T> to, float duration, Setter set) {
    return Property(
        target, [from] { return from; }, set, to, duration);
}

/// Kills without completing. An object and each of its components are different targets.
void Kill(Ref<const Trackable> target);
void Kill(std::string_view id);
/// Whether a tween of that target is active, be it waiting or paused.
bool IsTweening(Ref<const Trackable> target);

/// Makes room ahead of time. There is no limit.
void Reserve(int tweens, int sequences);
int ActiveCount();

}  // namespace tween
}  // namespace engine
