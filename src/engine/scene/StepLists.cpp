/*
 * Calls the start and update steps of components in a declared order. `Enlist` puts a component on
 * the `joining` list of each hook it wants, and `Run` merges those into `running`, visits them and
 * drops the ones that are gone or switched off. A bit in `m_ListedHooks` keeps a component from
 * being listed twice. An entry copies its rank when it is made, so `Order` has to come before
 * `Enlist`.
 */
#include "engine/scene/StepLists.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/scene/World.h"

namespace engine {

// Ranks start at 0 and are pushed apart. With A before B and B before C, declared in that order,
// the first pass gives A -1 and B -1, the second gives A -2, and the third moves nothing and
// returns.
void StepLists::Order(const Registry& registry) {
    const auto& precedences = registry.Precedences();
    // Each pass settles one more link of the longest chain.
    for (std::size_t pass = 0; pass <= precedences.size(); ++pass) {
        bool moved = false;
        for (const auto& [hook, mover, other, before] : precedences) {
            // Copied, not referenced: fetching the mover's record may grow `m_Types` and move this
            // one.
            const int fixed = EditRecord(*other).rank[Index(hook)];
            int& rank = EditRecord(*mover).rank[Index(hook)];
            if (before ? rank < fixed : rank > fixed) continue;
            rank = before ? fixed - 1 : fixed + 1;
            moved = true;
        }
        if (!moved) return;
    }
    throw std::logic_error("The declared orders of hooks contradict each other");
}

void StepLists::Enlist(Component& component) {
    for (const Hook hook : {Hook::Start, Hook::FixedUpdate, Hook::Update, Hook::LateUpdate}) {
        // A type with an idle `Start` counts as started at once, because `Run` gives no step to a
        // component that was not.
        if (RecordOf(component).idle[Index(hook)]) {
            if (hook == Hook::Start) component.m_WasStarted = true;
        } else if (!(component.m_ListedHooks & Bit(hook)) && !(hook == Hook::Start && component.m_WasStarted)) {
            component.m_ListedHooks |= Bit(hook);
            m_Lists[Index(hook)].joining.push_back({component, Rank(component, hook)});
        }
    }
}

void StepLists::MarkIdle(const Component& component, Hook hook) {
    EditRecord(component.GetType()).idle[Index(hook)] = true;
}

void StepLists::RunStarts() {
    std::vector<Entry>& pending = m_Lists[Index(Hook::Start)].joining;
    while (!pending.empty()) {
        // Taken out whole, as a `Start` may enable components and so add to `pending`. Those form
        // the next batch, so ranks order the starts only within a batch.
        std::vector<Entry> batch = std::exchange(pending, {});
        std::ranges::stable_sort(batch, {}, &Entry::rank);
        for (const Entry& entry : batch) {
            Component* component = entry.component.Get();
            if (!component) continue;
            // Cleared even if `Start` is skipped below, so that a component switched off before
            // its first `Start` is listed again when it is switched on.
            component->m_ListedHooks &= ~Bit(Hook::Start);
            // What is made and destroyed in one frame never gets to its first: it has no steps either.
            if (component->m_IsSwitchedOn && !component->m_WasStarted && !World::Get().IsDueToBeDestroyed(*component)) {
                component->m_WasStarted = true;
                Call(*component, Hook::Start);
            }
        }
    }
}

void StepLists::Run(Hook hook) {
    RunStarts();
    auto& [running, joining] = m_Lists[Index(hook)];
    if (!joining.empty()) {
        const auto firstNew = running.insert(running.end(), joining.begin(), joining.end());
        joining.clear();
        // Both steps are stable, so older entries go first among equals: ranks -1, 0, 2 joined by
        // 1, 0 become -1, 0, 0, 1, 2, with the older 0 in front.
        std::ranges::stable_sort(firstNew, running.end(), {}, &Entry::rank);
        std::ranges::inplace_merge(running, firstNew, {}, &Entry::rank);
    }

    // What is enabled meanwhile goes to `joining`, so `running` holds still.
    std::size_t kept = 0;
    for (const Entry& entry : running) {
        Component* component = entry.component.Get();
        if (!component) continue;
        if (!Wants(*component, hook)) {
            // Lets `Enlist` take it again later. One that is switched off and on again before its
            // turn still has the bit, and keeps its place.
            component->m_ListedHooks &= ~Bit(hook);
            continue;
        }
        running[kept++] = entry;
        if (component->m_WasStarted) Call(*component, hook);
    }
    running.resize(kept);
}

const StepLists::TypeRecord& StepLists::RecordOf(const Component& component) const {
    // For types past the end of `m_Types`: rank 0, and no hook idle.
    static constexpr TypeRecord UNTOLD;
    const std::size_t id = component.GetType().Id();
    return id < m_Types.size() ? m_Types[id] : UNTOLD;
}

StepLists::TypeRecord& StepLists::EditRecord(const Type& type) {
    if (type.Id() >= m_Types.size()) m_Types.resize(type.Id() + 1);
    return m_Types[type.Id()];
}

bool StepLists::Wants(const Component& component, Hook hook) const {
    return component.m_IsSwitchedOn && !RecordOf(component).idle[Index(hook)];
}

void StepLists::Call(Component& component, Hook hook) {
    log::Guard(component.GetType().FullName(), [&] {
        switch (hook) {
            case Hook::Create:
                return component.HandleCreate();
            case Hook::Start:
                return component.Start();
            case Hook::FixedUpdate:
                return component.FixedUpdate();
            case Hook::Update:
                return component.Update();
            case Hook::LateUpdate:
                return component.LateUpdate();
        }
    });
}

}  // namespace engine
