#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/StepLists.h"

namespace engine {

/// Owns every object and component, and takes them through their life cycle. Game code uses Objects.h.
class World {
public:
    static World& Get();

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    SceneObject& NewObject(std::string name, SceneObject* parent);
    SceneObject& NewTemplateObject(std::string name, SceneObject* parent);
    Component& AddComponent(SceneObject& object, const Type& type);
    SceneObject& Instantiate(const SceneObject& source, const Placement& placement);
    Component& Instantiate(const Component& source, const Placement& placement);
    /// Destroys all roots that are not kept, and puts copies of the template's children in their place.
    void ChangeScene(const SceneObject& scene);

    void SetActive(SceneObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void SetParent(SceneObject& object, SceneObject* parent, Keep keep);
    void KeepAcrossScenes(SceneObject& object) { object.Root().m_IsKept = true; }

    void DestroyLater(Ref<Trackable> objectOrComponent, float delay);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Carries out what `DestroyLater` has made due.
    void DestroyDue();
    /// Whether `DestroyDue` will take the component at the end of this frame.
    bool IsDueToBeDestroyed(const Component& component) const;
    /// Frees what was destroyed. Only between frames, when no handler is running.
    void FreeDestroyed();
    /// Destroys everything but the templates.
    void Clear();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    /// Oldest first. `isWanted` must give one answer for all components of a type.
    std::vector<Component*> FindComponents(const std::function<bool(const Component&)>& isWanted, Search search) const;

    StepLists& Steps() { return m_Steps; }
    std::vector<SceneObject*>& Roots(bool ofTemplates) { return ofTemplates ? m_TemplateRoots : m_Roots; }
    int ObjectCount() const { return m_ObjectCount; }

private:
    struct Doomed {
        Ref<Trackable> target;
        float time;
    };

    struct Copy {
        Remapper remapper;
        std::vector<Component*> components;
    };

    /// Inactive, and with no hook run.
    SceneObject& MakeObject(std::string name, SceneObject* parent, bool isTemplate);
    Component& MakeComponent(SceneObject& object, const Type& type);
    SceneObject& CopyTree(const SceneObject& source, SceneObject* parent, Copy& copy);
    SceneObject& CopyWhole(const SceneObject& source, const Placement& placement);

    /// Brings `ActiveInHierarchy` of a tree up to date, and runs the hooks that follow from it.
    void UpdateActivity(SceneObject& object);
    void Propagate(SceneObject& object, bool active, std::vector<Component*>& affected);
    void Wake(std::vector<Component*> components);
    void SwitchOn(Component& component);
    void SwitchOff(Component& component);

    void MarkDying(SceneObject& object, std::vector<SceneObject*>& objects, std::vector<Component*>& components);
    void RunDestroyHooks(const std::vector<Component*>& components);
    void Bury(SceneObject& object);
    void Bury(Component& component);

    void NotifyAll(const std::function<void(Component&)>& notify);

    std::vector<SceneObject*> m_Roots;
    std::vector<SceneObject*> m_TemplateRoots;
    std::vector<std::vector<Component*>> m_ByType;  ///< Of the scene, by type id, in no order.
    StepLists m_Steps;
    std::vector<Doomed> m_Doomed;
    std::vector<std::unique_ptr<Trackable>> m_Destroyed;
    int m_LastInstanceId = 0;
    int m_ObjectCount = 0;
};

}  // namespace engine
