/*
 * Runs the routines and delayed calls of components. A routine runs at once until its first wait,
 * which files it in one of two lists; RunDue and RunEndOfFrame resume it from there. m_Running
 * tells Suspend whose wait it is, so waits work only inside a routine resumed here. Stopping and
 * cancelling only mark an entry, which a later pass removes.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/host/System.h"
#include "engine/scene/Component.h"
#include "engine/time/FrameTime.h"

namespace engine {

void detail::Wait::await_suspend(std::coroutine_handle<> frame) const {
    System<Scheduler>().Suspend(frame, *this);
}

bool RoutineHandle::IsRunning() const {
    const auto state = m_State.lock();
    return state && Scheduler::IsRunning(*state);
}

void RoutineHandle::Stop() const {
    if (const auto state = m_State.lock()) state->isStopped = true;
}

Scheduler::Deadline Scheduler::Deadline::In(float seconds, bool realTime) {
    // Sixty frames of 1/60 s must end a wait of 1 s, whichever way their sum was rounded.
    constexpr double SLACK = 1e-5;
    const FrameTime& time = System<FrameTime>();
    return {(realTime ? time.real : time.now) + seconds - SLACK, time.frameCount, realTime};
}

bool Scheduler::Deadline::IsDue() const {
    const FrameTime& now = System<FrameTime>();
    // The frame test makes even a wait of 0 s last until a later frame. The negated comparison
    // lets a NaN deadline fall due instead of waiting forever.
    return now.frameCount > frame && !((realTime ? now.real : now.now) < time);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    // Read before the move, which empties routine.m_Frame.
    const std::coroutine_handle<> frame = routine.m_Frame;
    const auto state = std::make_shared<detail::RoutineState>(std::move(routine), frame, owner, owner.m_RoutineEpoch);
    // May run the routine to its end, in which case the returned handle is already not running.
    Resume(state);
    RoutineHandle handle;
    handle.m_State = state;
    return handle;
}

void Scheduler::Suspend(std::coroutine_handle<> frame, detail::Wait wait) {
    // This can be the frame of an awaited inner routine; when that ends, it passes control to its
    // caller itself.
    m_Running->resumeAt = frame;
    if (wait.kind == detail::WaitKind::EndOfFrame) {
        m_AtEndOfFrame.push_back(m_Running);
    } else {
        m_Sleepers.push_back({m_Running, Deadline::In(wait.seconds, wait.kind == detail::WaitKind::RealTime)});
    }
}

bool Scheduler::IsRunning(const detail::RoutineState& state) {
    // A change of the owner's epoch ends all routines started under the old one.
    return !state.isStopped && state.owner && state.owner->m_RoutineEpoch == state.ownerEpoch;
}

void Scheduler::Resume(const StatePtr& state) {
    if (!IsRunning(*state)) return;
    // Fetched now because the owner may be gone once the routine has run.
    const Type& ownerType = state->owner->GetType();
    // A routine can start another, so the outer one is put back afterwards.
    StatePtr outer = std::exchange(m_Running, state);
    state->resumeAt.resume();
    m_Running = std::move(outer);

    if (!state->routine.m_Frame.done()) return;
    state->isStopped = true;
    // Rethrows, inside the guard, an exception that escaped the routine.
    log::Guard(ownerType.FullName(), [&] { state->routine.await_resume(); });
}

void Scheduler::RunEndOfFrame() {
    // The list is emptied first, so a routine that waits again lands in the next frame's list.
    for (const StatePtr& state : std::exchange(m_AtEndOfFrame, {})) Resume(state);
}

void Scheduler::RunDue() {
    WakeSleepers();
    MakeDueCalls();
}

void Scheduler::WakeSleepers() {
    // By index: those that wait again are appended meanwhile, and are not due in this frame.
    for (std::size_t i = 0, count = m_Sleepers.size(); i < count; ++i) {
        Sleeper& sleeper = m_Sleepers[i];
        // The state is moved out first, since resuming may reallocate m_Sleepers. Stopped routines
        // go this way too: Resume returns at once and the state is released.
        if (sleeper.deadline.IsDue() || !IsRunning(*sleeper.state)) Resume(std::exchange(sleeper.state, nullptr));
    }
    std::erase_if(m_Sleepers, [](const Sleeper& sleeper) { return !sleeper.state; });
}

void Scheduler::Invoke(Component& owner, std::string name, float delay, std::function<void()> call) {
    m_Calls.push_back({owner, std::move(name), Deadline::In(delay, false), std::move(call)});
}

void Scheduler::CancelInvokes(const Component& owner, std::optional<std::string_view> name) {
    for (DelayedCall& delayed : m_Calls) {
        // Not erased here, as MakeDueCalls may be walking the list by index.
        if (delayed.owner.Get() == &owner && (!name || delayed.name == *name)) delayed.owner = nullptr;
    }
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(
        m_Calls, [&](const DelayedCall& delayed) { return delayed.owner.Get() == &owner && delayed.name == name; });
}

void Scheduler::MakeDueCalls() {
    for (std::size_t i = 0, count = m_Calls.size(); i < count; ++i) {
        if (!m_Calls[i].owner || !m_Calls[i].deadline.IsDue()) continue;
        // Taken out before the call, which may itself add to m_Calls; the empty entry left behind
        // is erased below.
        const DelayedCall due = std::exchange(m_Calls[i], {});
        log::Guard(due.owner->GetType().FullName(), due.call);
    }
    std::erase_if(m_Calls, [](const DelayedCall& delayed) { return !delayed.owner; });
}

void Scheduler::Clear() {
    *this = {};
}

}  // namespace engine
