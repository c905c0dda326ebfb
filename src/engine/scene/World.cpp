/*
 * Makes, copies, re-parents and switches objects and components, and decides when their creation,
 * enable and disable hooks run. A change to the tree ends in `UpdateActivity`, where `Propagate`
 * first settles the activity of the whole subtree and gathers the components affected; then `Wake`
 * or `SwitchOff` runs their hooks. `SwitchOn` also puts a component on the step lists in
 * `m_Steps`. The flags that guard a hook are set before it is called, since a hook may call back
 * into the world.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/host/System.h"

namespace engine {
namespace {

template <class Code>
void RunHook(Component& component, Code&& hook) {
    log::Guard(component.GetType().FullName(), hook);
}

}  // namespace

World& World::Get() {
    return System<World>();
}

// Making and copying

SceneObject& World::MakeObject(std::string name, SceneObject* parent, bool isTemplate) {
    if (parent && parent->m_IsTemplate != isTemplate) throw std::logic_error("A template cannot hold a live object");
    auto* object = new SceneObject(std::move(name), ++m_LastInstanceId, isTemplate);
    object->m_Parent = parent;
    ++detail::g_HierarchyChanges;
    (parent ? parent->m_Children : Roots(isTemplate)).push_back(object);
    object->MarkUiChanged();
    if (!isTemplate) ++m_ObjectCount;
    return *object;
}

// A new object starts inactive, and `UpdateActivity` turns it on if its parent allows. It has no
// components yet, so no hook runs.
SceneObject& World::NewObject(std::string name, SceneObject* parent) {
    SceneObject& object = MakeObject(std::move(name), parent, false);
    UpdateActivity(object);
    return object;
}

SceneObject& World::NewTemplateObject(std::string name, SceneObject* parent) {
    return MakeObject(std::move(name), parent, true);
}

Component& World::MakeComponent(SceneObject& object, const Type& type) {
    auto* component = static_cast<Component*>(type.Create());
    component->m_OwningObject = &object;
    component->m_ComponentType = &type;
    component->m_ComponentId = ++m_LastInstanceId;
    object.m_Components.push_back(component);
    ++detail::g_HierarchyChanges;
    object.MarkUiChanged();
    // Components of templates stay out of `m_ByType`, so `FindComponents` does not return them.
    // The index is the place within the type's list: the third of its type gets 2.
    if (!object.m_IsTemplate) {
        if (type.Id() >= m_ByType.size()) m_ByType.resize(type.Id() + 1);
        component->m_IndexInType = static_cast<std::uint32_t>(m_ByType[type.Id()].size());
        m_ByType[type.Id()].push_back(component);
    }
    return *component;
}

Component& World::AddComponent(SceneObject& object, const Type& type) {
    if (!type.MakesComponents()) throw std::invalid_argument(type.FullName() + " is not a component that can be made");
    if (!object.IsAlive()) throw std::logic_error("Added a component to the destroyed " + object.Name());
    // Required components are added, and on an active object also woken, before the one that needs
    // them. A sibling of a derived type satisfies the need too.
    for (const Type* required : type.Required()) {
        const auto fits = [&](const Component* sibling) { return sibling->GetType().IsA(*required); };
        if (std::ranges::none_of(object.m_Components, fits)) AddComponent(object, *required);
    }
    Component& component = MakeComponent(object, type);
    // Runs no hook on an inactive object; the component is then created when `Propagate` next
    // turns the object on.
    Wake({&component});
    return component;
}

// Copies depth first and notes each pair of source and copy in the remapper. No creation or enable
// hook runs here, as the copies are still inactive.
SceneObject& World::CopyTree(const SceneObject& source, SceneObject* parent, Copy& copy) {
    SceneObject& object = MakeObject(source.m_Name, parent, false);
    object.m_Tag = source.m_Tag;
    object.m_Layer = source.m_Layer;
    object.m_ActiveSelf = source.m_ActiveSelf;
    object.m_LocalPosition = source.m_LocalPosition;
    object.m_LocalRotation = source.m_LocalRotation;
    object.m_LocalScale = source.m_LocalScale;
    copy.remapper.Add(source, object);

    object.m_Components.reserve(source.m_Components.size());
    for (const Component* original : source.m_Components) {
        Component& component = MakeComponent(object, original->GetType());
        component.m_EnabledSelf = original->m_EnabledSelf;
        // A `dynamic_cast` to `void*` gives the start of the complete object, which need not be
        // the address of its `Component` part.
        component.GetType().CopyFields(dynamic_cast<void*>(&component), dynamic_cast<const void*>(original));
        copy.remapper.Add(*original, component);
        copy.components.push_back(&component);
    }
    object.m_Children.reserve(source.m_Children.size());
    for (const SceneObject* child : source.m_Children) CopyTree(*child, &object, copy);
    return object;
}

SceneObject& World::CopyWhole(const SceneObject& source, const Placement& placement) {
    SceneObject* parent = placement.parent.Get();
    if (parent && parent->m_IsTemplate) throw std::logic_error("A template cannot hold a live object");
    // The copy gets its parent last: that parent may lie inside the source.
    Copy copy;
    SceneObject& object = CopyTree(source, nullptr, copy);
    if (parent) {
        // Without a parent the copy was appended to `m_Roots`, and its descendants went elsewhere,
        // so the last entry is the copy.
        m_Roots.pop_back();
        object.m_Parent = parent;
        ++detail::g_HierarchyChanges;
        parent->m_Children.push_back(&object);
        object.MarkUiChanged();
    }

    copy.remapper.Seal();
    for (Component* component : copy.components) {
        component->GetType().RemapFields(dynamic_cast<void*>(component), copy.remapper);
    }
    // A loop of its own, so that the fields of all the copies are remapped before the first
    // `FinishLoading` runs.
    for (Component* component : copy.components) {
        RunHook(*component, [&] { component->GetType().FinishLoading(dynamic_cast<void*>(component)); });
    }
    // Set once the parent is known, because these are in world space. Without a placement the
    // local pose of the source holds: local x 2 under an unrotated, unscaled parent at x 10 ends
    // up at x 12.
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    return object;
}

SceneObject& World::Instantiate(const SceneObject& source, const Placement& placement) {
    SceneObject& object = CopyWhole(source, placement);
    UpdateActivity(object);
    return object;
}

Component& World::Instantiate(const Component& source, const Placement& placement) {
    const auto& siblings = source.Object().m_Components;
    const auto index = std::ranges::find(siblings, &source) - siblings.begin();
    SceneObject& object = CopyWhole(source.Object(), placement);
    // The copy keeps the order of components, so the same index finds the counterpart. It is taken
    // before `UpdateActivity`, whose hooks may change the list.
    Component& counterpart = *object.m_Components.at(index);
    UpdateActivity(object);
    return counterpart;
}

void World::ChangeScene(const SceneObject& scene) {
    // Hooks may make new roots while the old ones go.
    while (true) {
        // Searched afresh each time, as changes to `m_Roots` invalidate iterators. The loop ends
        // only because `DestroyNow` takes the root off the list.
        const auto root = std::ranges::find(m_Roots, false, &SceneObject::m_IsKept);
        if (root == m_Roots.end()) break;
        DestroyNow(**root);
    }

    // One copy, so that references between roots are remapped; one batch, so that declared orders hold across roots.
    SceneObject& holder = CopyWhole(scene, {});
    std::vector<Component*> components;
    // Emptying the holder's list first keeps the new roots from being destroyed along with it.
    for (SceneObject* root : std::exchange(holder.m_Children, {})) {
        root->m_Parent = nullptr;
        ++detail::g_HierarchyChanges;
        root->InvalidatePose();
        m_Roots.push_back(root);
        Propagate(*root, root->m_ActiveSelf, components);
    }
    if (holder.m_Components.empty()) {
        DestroyNow(holder);
    } else {
        // A holder with components of its own stays as a root. Its components join the batch last,
        // so at equal rank they are created after those of its former children.
        Propagate(holder, holder.m_ActiveSelf, components);
    }
    Wake(std::move(components));
}

// Activity

void World::SetActive(SceneObject& object, bool active) {
    if (object.m_ActiveSelf == active) return;
    object.m_ActiveSelf = active;
    object.MarkUiChanged();
    UpdateActivity(object);
}

void World::SetEnabled(Component& component, bool enabled) {
    if (component.m_EnabledSelf != enabled) component.Object().MarkUiChanged();
    // Remembered even while the object is inactive: `SwitchOn` then does nothing, and `Wake` tries
    // again when the object is turned on.
    component.m_EnabledSelf = enabled;
    if (enabled) {
        SwitchOn(component);
    } else {
        SwitchOff(component);
    }
}

void World::SetParent(SceneObject& object, SceneObject* parent, Keep keep) {
    if (parent == object.m_Parent || !object.IsAlive()) return;
    if (parent && parent->IsChildOf(object)) throw std::logic_error(object.Name() + " cannot be its own descendant");
    if (parent && parent->m_IsTemplate != object.m_IsTemplate) {
        throw std::logic_error("Templates and live objects cannot hold one another");
    }

    // Read while the old parent still applies. With plain offsets, an object at x 5 under a parent
    // at 3 that moves to a parent at 1 gets local x 4 with `WorldPose`; with `LocalPose` it keeps
    // local x 2 and lands at 3.
    const Vec3 position = object.Position();
    const Quat rotation = object.Rotation();
    const Vec3 scale = object.LossyScale();

    // Marks the old ancestors while the link to them still exists; the call further down marks the
    // new ones.
    if (object.m_Parent) object.m_Parent->MarkUiChanged();
    // `Siblings` is asked before and after `m_Parent` changes, to get the old list and then the
    // new one.
    std::erase(object.Siblings(), &object);
    object.m_Parent = parent;
    ++detail::g_HierarchyChanges;
    object.Siblings().push_back(&object);
    object.MarkUiChanged();
    object.InvalidatePose();
    if (keep == Keep::WorldPose) object.SetWorldPose(position, rotation, scale);

    // Goes by index because a hook may add components, which can move the vector's storage.
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        RunHook(component, [&] { component.HandleParentChanged(keep); });
    }
    UpdateActivity(object);
}

void World::UpdateActivity(SceneObject& object) {
    const bool active = object.m_ActiveSelf && !object.m_IsTemplate && object.IsAlive() &&
                        (!object.m_Parent || object.m_Parent->m_ActiveInHierarchy);
    std::vector<Component*> affected;
    Propagate(object, active, affected);
    if (active) return Wake(std::move(affected));

    // All routines stop before the first disable hook runs, so no hook finds a routine of this
    // batch still going.
    for (Component* component : affected) component->StopAllRoutines();
    for (Component* component : affected) {
        // An earlier hook may have switched the object on again.
        if (!component->Object().m_ActiveInHierarchy) SwitchOff(*component);
    }
}

// Stops where nothing changes, since everything below is then right already. If A is turned on
// while its child B is switched off, B stays inactive and B's children are not visited.
void World::Propagate(SceneObject& object, bool active, std::vector<Component*>& affected) {
    if (object.m_ActiveInHierarchy == active) return;
    object.m_ActiveInHierarchy = active;
    affected.insert(affected.end(), object.m_Components.begin(), object.m_Components.end());
    for (SceneObject* child : object.m_Children) Propagate(*child, active && child->m_ActiveSelf, affected);
}

void World::Wake(std::vector<Component*> components) {
    const auto rank = [this](const Component* component) { return m_Steps.Rank(*component, Hook::Create); };
    // The sort is stable, so components of equal rank keep the order of the tree: ranks 0, -1, 0
    // run as second, first, third.
    if (!std::ranges::is_sorted(components, {}, rank)) std::ranges::stable_sort(components, {}, rank);

    for (Component* component : components) {
        // Checked at each turn, as an earlier hook may have created, destroyed or deactivated this
        // one. A component skipped for inactivity gets its creation hook when it is next woken.
        if (component->m_WasCreated || component->m_IsBeingDestroyed) continue;
        if (!component->Object().m_ActiveInHierarchy) continue;
        component->m_WasCreated = true;
        RunHook(*component, [&] { component->HandleCreate(); });
    }
    // A second loop, so every creation hook of the batch comes before the enable hooks that this
    // loop runs.
    for (Component* component : components) SwitchOn(*component);
}

void World::SwitchOn(Component& component) {
    if (component.m_IsSwitchedOn || !component.m_WasCreated || !component.m_EnabledSelf) return;
    if (component.m_IsBeingDestroyed || !component.Object().m_ActiveInHierarchy) return;
    component.m_IsSwitchedOn = true;
    // Listed before its enable hook, so what that hook enables in turn comes later at equal rank.
    m_Steps.Enlist(component);
    RunHook(component, [&] { component.HandleEnable(); });
}

// Runs the disable hook only if the component was on. The step lists are left alone:
// `StepLists::Run` drops the entry when it next reaches it.
void World::SwitchOff(Component& component) {
    if (std::exchange(component.m_IsSwitchedOn, false)) RunHook(component, [&] { component.HandleDisable(); });
}

// Searching and telling

std::vector<Component*> World::FindComponents(const std::function<bool(const Component&)>& isWanted,
                                              Search search) const {
    std::vector<Component*> found;
    for (const std::vector<Component*>& ofType : m_ByType) {
        // Asked once for each type, of its first component, so `isWanted` must depend on the type
        // alone.
        if (ofType.empty() || !isWanted(*ofType.front())) continue;
        for (Component* component : ofType) {
            if (search == Search::IncludeInactive || component->Object().m_ActiveInHierarchy)
                found.push_back(component);
        }
    }
    // The lists are grouped by type; sorting by id restores the order in which components were
    // made.
    std::ranges::sort(found, {}, &Component::InstanceId);
    return found;
}

void World::NotifyAll(const std::function<void(Component&)>& notify) {
    for (Component* component : FindComponents([](const Component&) { return true; }, Search::ActiveOnly)) {
        // The list was gathered beforehand, so an earlier call may have destroyed this one.
        // Disabled components are told too, as long as their creation hook has run.
        if (component->IsAlive() && component->m_WasCreated) RunHook(*component, [&] { notify(*component); });
    }
}

void World::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.HandlePause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.HandleFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.HandleQuit(); });
}

}  // namespace engine
