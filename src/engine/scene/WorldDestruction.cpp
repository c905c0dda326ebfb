/*
 * Takes objects and components out of the world in stages. Delayed requests wait in `m_Doomed`; a
 * destruction marks its targets, runs their hooks and then buries them, which unlinks them and
 * revokes references to them. Buried ones stay allocated in `m_Destroyed` until `FreeDestroyed`,
 * so a handler that is still running can return into its own component. Hooks may call back into
 * the world, so the code looks at its state again after running them.
 */
#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

// Runs no hooks. `Bury` leaves the root lists alone, so they can be walked here, and the memory
// goes with `m_Destroyed`.
World::~World() {
    for (const auto* roots : {&m_Roots, &m_TemplateRoots}) {
        for (SceneObject* root : *roots) Bury(*root);
    }
}

void World::DestroyLater(Ref<Trackable> objectOrComponent, float delay) {
    // Marks nothing yet. A delay of 0 is due at the next `DestroyDue`, which passes over only
    // times later than now.
    if (objectOrComponent) m_Doomed.push_back({objectOrComponent, Time::Now() + delay});
}

bool World::IsDueToBeDestroyed(const Component& component) const {
    return std::ranges::any_of(m_Doomed, [&](const Doomed& doomed) {
        if (doomed.time > Time::Now()) return false;
        const Trackable* target = doomed.target.Get();
        const auto* object = dynamic_cast<const SceneObject*>(target);
        return target == &component || (object && component.Object().IsChildOf(*object));
    });
}

void World::DestroyDue() {
    // By index: hooks may doom more, and that goes in this frame too.
    for (std::size_t i = 0; i < m_Doomed.size(); ++i) {
        if (m_Doomed[i].time > Time::Now()) continue;
        // The entry is emptied before any hook runs: a hook that dooms more can move the vector's
        // elements, and an empty target marks the entry as done.
        Trackable* target = std::exchange(m_Doomed[i].target, {}).Get();
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            DestroyNow(*object);
        } else if (target) {
            DestroyNow(static_cast<Component&>(*target));
        }
    }
    std::erase_if(m_Doomed, [](const Doomed& doomed) { return !doomed.target; });
}

void World::DestroyNow(SceneObject& object) {
    if (object.m_IsBeingDestroyed) return;
    // Hooks may add to the dying tree, or move things out of it: those were promised destruction all the same.
    std::vector<SceneObject*> dying;
    // Rounds go on until one finds nothing new. For a quiet tree of three objects, the first round
    // marks three and runs their hooks, and the second finds `known` at 3 and no components, and
    // stops.
    for (std::size_t known = 0;; known = dying.size()) {
        std::vector<Component*> components;
        MarkDying(object, dying, components);
        for (std::size_t i = 0; i < known; ++i) {
            if (!dying[i]->IsChildOf(object)) MarkDying(*dying[i], dying, components);
        }
        if (dying.size() == known && components.empty()) break;
        RunDestroyHooks(components);
    }
    for (SceneObject* gone : dying) {
        // Burying a parent buries its children, which come later in this list.
        if (!gone->IsAlive()) continue;
        // The parent has to be told now, since `Bury` clears `m_Parent`.
        if (gone->m_Parent) gone->m_Parent->MarkUiChanged();
        std::erase(gone->Siblings(), gone);
        Bury(*gone);
    }
}

void World::DestroyNow(Component& component) {
    if (std::exchange(component.m_IsBeingDestroyed, true)) return;
    RunDestroyHooks({&component});
    // A hook may have destroyed the whole object, and this component with it. A second burial
    // would give it two owners.
    if (!component.IsAlive()) return;
    std::erase(component.Object().m_Components, &component);
    ++detail::g_HierarchyChanges;
    component.Object().MarkUiChanged();
    Bury(component);
}

void World::MarkDying(SceneObject& object, std::vector<SceneObject*>& objects, std::vector<Component*>& components) {
    // The walk goes on below an object that is already marked, to find what hooks have added
    // there.
    if (!std::exchange(object.m_IsBeingDestroyed, true)) objects.push_back(&object);
    for (Component* component : object.m_Components) {
        // One that an outer destruction has marked may still be owed its hooks, and is about to be buried by this one.
        if (!std::exchange(component->m_IsBeingDestroyed, true) || component->m_WasCreated)
            components.push_back(component);
    }
    for (SceneObject* child : object.m_Children) MarkDying(*child, objects, components);
}

void World::RunDestroyHooks(const std::vector<Component*>& components) {
    // All are switched off before the first destroy hook runs.
    for (Component* component : components) SwitchOff(*component);
    for (Component* component : components) {
        // Cleared before the call, so that a nested destruction cannot run the hook twice.
        if (!std::exchange(component->m_WasCreated, false)) continue;
        log::Guard(component->GetType().FullName(), [&] { component->HandleDestroy(); });
    }
}

void World::Bury(SceneObject& object) {
    for (SceneObject* child : std::exchange(object.m_Children, {})) Bury(*child);
    for (Component* component : std::exchange(object.m_Components, {})) Bury(*component);
    object.m_Parent = nullptr;
    ++detail::g_HierarchyChanges;
    object.m_ActiveInHierarchy = false;
    object.m_IsBeingDestroyed = true;
    object.Revoke();
    if (!object.m_IsTemplate) --m_ObjectCount;
    m_Destroyed.emplace_back(&object);
}

void World::Bury(Component& component) {
    if (!component.Object().m_IsTemplate) {
        // The last of the type fills the gap: with four entries, burying number 1 moves number 3
        // there and gives it index 1.
        std::vector<Component*>& ofType = m_ByType[component.GetType().Id()];
        ofType.back()->m_IndexInType = component.m_IndexInType;
        ofType[component.m_IndexInType] = ofType.back();
        ofType.pop_back();
    }
    component.m_IsSwitchedOn = false;
    component.Revoke();
    m_Destroyed.emplace_back(&component);
}

// Each pass frees a list that was moved out, so a destructor that buries more adds to a fresh one.
void World::FreeDestroyed() {
    while (!m_Destroyed.empty()) std::exchange(m_Destroyed, {}).clear();
}

// The roots are searched anew each time, since hooks can change them.
void World::Clear() {
    // The scene goes before what was kept across scenes, as it would at a scene change.
    while (!m_Roots.empty()) DestroyNow(**std::ranges::min_element(m_Roots, {}, &SceneObject::m_IsKept));
}

}  // namespace engine
