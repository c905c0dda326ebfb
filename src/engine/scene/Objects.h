#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/scene/SceneObject.h"

/// Making, finding and destroying the objects of the running application.
namespace engine {

/// Where a copy goes. What is not given is the source's local pose, now under `parent`.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vec3> position;  ///< In world space.
    std::optional<Quat> rotation;  ///< In world space.
};

/// An empty, active object.
SceneObject& CreateObject(std::string name, Ref<SceneObject> parent = {});

namespace detail {
Component& InstantiateComponent(const Component& source, const Placement& placement);
Component* FindComponent(Matcher matches, Search search);
std::vector<Component*> FindComponents(Matcher matches, Search search);
}  // namespace detail

/// Deep-copies a template or a live object with its described fields, remaps the references inside it, places it, and
/// runs its creation and enable hooks inside the call: `Instantiate(*m_Brick, {.parent = Object(), .position = at})`.
SceneObject& Instantiate(const SceneObject& source, const Placement& placement = {});

/// Copies the component's object, and gives the component's counterpart.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, const Placement& placement = {}) {
    return static_cast<T&>(detail::InstantiateComponent(source, placement));
}

/// At the end of the frame, or of the first frame after `delay` game seconds. An empty reference is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);
/// Removes one component from its object at the end of the frame.
void DestroyComponent(Ref<Component> component);
/// At once. The memory lasts to the end of the frame, so a running handler may go on.
void DestroyNow(Ref<SceneObject> object);
void DestroyComponentNow(Ref<Component> component);

/// Lets the root of this object, with all that is under it, outlive scene changes.
void KeepAcrossScenes(SceneObject& object);

/// The oldest component of a class or interface in the scene, created or not, enabled or not.
template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    Component* found = detail::FindComponent(&detail::IsComponentOf<T>, search);
    return found ? detail::ComponentAs<T>(*found) : nullptr;
}

/// All of them, oldest first.
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> result;
    for (Component* found : detail::FindComponents(&detail::IsComponentOf<T>, search))
        result.emplace_back(detail::ComponentAs<T>(*found));
    return result;
}

/// The first object of that name in hierarchy order; "Panel/Close" is a child "Close" of any "Panel". It walks the
/// whole scene.
Ref<SceneObject> FindObject(std::string_view path, Search search = Search::ActiveOnly);

std::span<SceneObject* const> RootObjects();
/// How many objects are alive, templates aside.
int ObjectCount();

}  // namespace engine
