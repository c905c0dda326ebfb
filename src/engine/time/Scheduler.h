#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;

struct detail::RoutineState {
    Routine routine;
    std::coroutine_handle<> resumeAt;  ///< The innermost of the routines that wait for one another.
    Ref<Component> owner;
    std::uint32_t ownerEpoch;
    bool isStopped = false;
};

/// Keeps the routines that wait and the delayed calls. `Component` is the way to it.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    /// Called by the running routine as it begins to wait.
    void Suspend(std::coroutine_handle<> frame, detail::Wait wait);
    static bool IsRunning(const detail::RoutineState& state);

    void Invoke(Component& owner, std::string name, float delay, std::function<void()> call);
    /// All of the owner's when no name is given.
    void CancelInvokes(const Component& owner, std::optional<std::string_view> name);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    /// The waits of time that are over, then the delayed calls.
    void RunDue();
    void RunEndOfFrame();
    void Clear();

private:
    using StatePtr = std::shared_ptr<detail::RoutineState>;

    /// A moment in game or real time, and never in the frame in which it was set.
    struct Deadline {
        static Deadline In(float seconds, bool realTime);
        bool IsDue() const;

        double time;
        int frame;
        bool realTime;
    };

    struct Sleeper {
        StatePtr state;
        Deadline deadline;
    };

    struct DelayedCall {
        Ref<Component> owner;
        std::string name;
        Deadline deadline;
        std::function<void()> call;
    };

    void Resume(const StatePtr& state);
    void WakeSleepers();
    void MakeDueCalls();

    StatePtr m_Running;
    std::vector<Sleeper> m_Sleepers;  ///< In the order they began to wait, like the next list.
    std::vector<StatePtr> m_AtEndOfFrame;
    std::vector<DelayedCall> m_Calls;
};

}  // namespace engine
