/*
 * Offers the world's operations as free functions for creating, copying, destroying and searching
 * objects. Nearly everything is forwarded to the one `World`. Added here are the refusal to
 * destroy template objects, the check for empty references before an immediate destruction, and
 * the walk that finds an object by its path.
 */
#include "engine/scene/Objects.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

/// Parents before children.
Ref<SceneObject> FirstIn(std::span<SceneObject* const> objects, std::string_view path, Search search) {
    // Only the part before the first slash is matched at any depth; the rest must lead on from
    // child to child. For "Panel/Close", a "Panel" without a "Close" does not end the search.
    const std::size_t slash = path.find('/');
    for (SceneObject* object : objects) {
        // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
        // skipped.
        if (search == Search::ActiveOnly && !object->ActiveSelf()) continue;
        if (object->Name() == path.substr(0, slash)) {
            const Ref<SceneObject> found = slash == path.npos ? object : object->Find(path.substr(slash + 1));
            if (found && (search == Search::IncludeInactive || found->ActiveInHierarchy())) return found;
        }
        // Goes down before moving on to the next sibling, so a match deep under the first root
        // wins over a later root.
        if (const auto found = FirstIn(object->Children(), path, search)) return found;
    }
    return {};
}

}  // namespace

SceneObject& CreateObject(std::string name, Ref<SceneObject> parent) {
    return World::Get().NewObject(std::move(name), parent.Get());
}

SceneObject& Instantiate(const SceneObject& source, const Placement& placement) {
    return World::Get().Instantiate(source, placement);
}

Component& detail::InstantiateComponent(const Component& source, const Placement& placement) {
    return World::Get().Instantiate(source, placement);
}

void Destroy(Ref<SceneObject> object, float delay) {
    if (object && object->IsTemplate()) throw std::logic_error("Cannot destroy the template " + object->Path());
    World::Get().DestroyLater(object, delay);
}

void DestroyComponent(Ref<Component> component) {
    World::Get().DestroyLater(component, 0);
}

void DestroyNow(Ref<SceneObject> object) {
    if (object && object->IsTemplate()) throw std::logic_error("Cannot destroy the template " + object->Path());
    // The world takes a reference here, so an empty one has to stop at this check.
    if (object) World::Get().DestroyNow(*object);
}

void DestroyComponentNow(Ref<Component> component) {
    if (component) World::Get().DestroyNow(*component);
}

void KeepAcrossScenes(SceneObject& object) {
    World::Get().KeepAcrossScenes(object);
}

Component* detail::FindComponent(Matcher matches, Search search) {
    const std::vector<Component*> found = FindComponents(matches, search);
    return found.empty() ? nullptr : found.front();
}

std::vector<Component*> detail::FindComponents(Matcher matches, Search search) {
    return World::Get().FindComponents(matches, search);
}

Ref<SceneObject> FindObject(std::string_view path, Search search) {
    return FirstIn(RootObjects(), path, search);
}

std::span<SceneObject* const> RootObjects() {
    return World::Get().Roots(false);
}

int ObjectCount() {
    return World::Get().ObjectCount();
}

}  // namespace engine
