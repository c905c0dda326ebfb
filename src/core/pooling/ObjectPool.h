#pragma once

#include <cstdint>
#include <deque>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"

namespace Tarnwell::Pooling {

/// Keeps inactive copies of a template as its children and hands them out, so that nothing is made during play.
///
///     ObjectPool: {m_PooledObject: templates/effects/splash, m_InitialCount: 8, m_ExtensionMethod: Add}
class ObjectPool final : public engine::Component {
public:
    /// How a pool grows when it has run dry: by one copy, or by its initial count.
    enum class ExtensionMethod { Add, Double };

    static void Describe(engine::TypeInfo<ObjectPool>& type);

    /// Forgets the copies that it had, and fills up.
    void Initialize();
    /// Destroys all copies, the taken ones too, and fills up with the new template.
    void SetPoolData(engine::Ref<engine::SceneObject> pooledObject, int initialCount, ExtensionMethod extensionMethod);

    /// The copy that has been free longest, activated. An empty pool warns and grows.
    engine::SceneObject& PoolTake();
    /// Deactivates the object and leaves it under its present parent. One that is free or destroyed is ignored.
    void PoolReturn(engine::Ref<engine::SceneObject> o);
    /// Returns all taken copies, the latest first.
    void Clear();
    /// Then destroys them all.
    void HardClear();

    const std::deque<engine::Ref<engine::SceneObject>>& Pool() const { return m_Pool; }
    int AvailableCount() const { return static_cast<int>(m_Pool.size()); }
    int BusyCount() const { return static_cast<int>(m_TakenObjects.size()); }
    int InitialCount() const { return m_InitialCount; }
    /// How often it has run dry and grown; a pool that fits its use never does.
    int Growths() const { return m_Growths; }
    /// Of every pool so far, those destroyed too.
    static std::uint64_t AllGrowths();

    engine::Ref<engine::SceneObject> m_PooledObject;
    int m_InitialCount = 0;
    ExtensionMethod m_ExtensionMethod = ExtensionMethod::Add;
    int m_ProgressiveInstantiationPerFrame = 0;  ///< Copies made in a frame while filling up; 0 for all at once.
    bool m_AutoInit = true;                      ///< Otherwise the owner calls Initialize.

    /// A new copy has been queued.
    engine::Event<engine::SceneObject&> OnObjectAdded;

private:
    void HandleCreate() override;

    void StartPopulating();
    engine::Routine Populate();
    void AddObject();
    void Grow();

    std::deque<engine::Ref<engine::SceneObject>> m_Pool;
    std::vector<engine::Ref<engine::SceneObject>> m_TakenObjects;  ///< In order of taking.
    std::unordered_set<int> m_FreeIds;  ///< Of `m_Pool`, which can be too long to search at every return.
    engine::RoutineHandle m_Population;
    int m_Growths = 0;
};

ENGINE_ENUM(ObjectPool::ExtensionMethod, Add, Double)

}  // namespace Tarnwell::Pooling
