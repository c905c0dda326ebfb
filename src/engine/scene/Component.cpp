/*
 * Hands a component's requests to the world and the scheduler, passing the component along so that
 * routines and delayed calls belong to it. The step hooks at the end run only for types that do
 * not override them, and report the hook as idle.
 */
#include "engine/scene/Component.h"

#include "engine/host/System.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    World::Get().SetEnabled(*this, enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (Object().ActiveInHierarchy()) return System<Scheduler>().Start(*this, std::move(routine));
    log::Warning("{} cannot start a routine: {} is inactive", GetType().FullName(), Object().Path());
    return {};
}

void Component::StopAllRoutines() {
    // Takes the same time however many routines there are, since none is visited here.
    ++m_RoutineEpoch;
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    System<Scheduler>().Invoke(*this, std::move(name), delay, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    System<Scheduler>().CancelInvokes(*this, name);
}

void Component::CancelAllInvokes() {
    // No name at all asks for every call; an empty string would be a name like others.
    System<Scheduler>().CancelInvokes(*this, std::nullopt);
}

bool Component::IsInvoking(std::string_view name) const {
    return System<Scheduler>().IsInvoking(*this, name);
}

void Component::Start() {
    World::Get().Steps().MarkIdle(*this, Hook::Start);
}

void Component::FixedUpdate() {
    World::Get().Steps().MarkIdle(*this, Hook::FixedUpdate);
}

void Component::Update() {
    World::Get().Steps().MarkIdle(*this, Hook::Update);
}

void Component::LateUpdate() {
    World::Get().Steps().MarkIdle(*this, Hook::LateUpdate);
}

}  // namespace engine
