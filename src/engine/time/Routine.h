#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

namespace detail {

struct RoutineState;

enum class WaitKind { GameTime, RealTime, EndOfFrame };

/// Puts the running routine to sleep.
struct Wait {
    WaitKind kind;
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> frame) const;
    void await_resume() const noexcept {}
};

}  // namespace detail

/// Waits of time resume after the `Update`s of a later frame, even for 0 s.
[[nodiscard]] inline detail::Wait Seconds(float seconds) {
    return {detail::WaitKind::GameTime, seconds};
}
[[nodiscard]] inline detail::Wait RealSeconds(float seconds) {
    return {detail::WaitKind::RealTime, seconds};
}
/// To wait for a condition: `while (!IsReady()) co_await engine::NextFrame();`.
[[nodiscard]] inline detail::Wait NextFrame() {
    return Seconds(0);
}
/// After this frame is drawn; when asked from there, after the next.
[[nodiscard]] inline detail::Wait EndOfFrame() {
    return {detail::WaitKind::EndOfFrame, 0};
}

/// A coroutine for `Component::StartRoutine`. One routine can `co_await` another, which costs no frame of its own.
/// Parameters go by value, and a capturing lambda is never a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        m_Frame.promise().caller = caller;
        return m_Frame;
    }
    void await_resume() const {
        if (m_Frame.promise().failure) std::rethrow_exception(m_Frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    std::coroutine_handle<promise_type> m_Frame;
};

/// Refers to a started routine, without keeping it alive.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop() const;

private:
    friend class Scheduler;

    std::weak_ptr<detail::RoutineState> m_State;
};

}  // namespace engine
