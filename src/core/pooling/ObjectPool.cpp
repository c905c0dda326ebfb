/*
 * Circulates copies of a template between a queue of free ones and a list of taken ones.
 * Initialize and SetPoolData start a routine that fills the queue, at once or spread over frames.
 * PoolTake draws from the front and PoolReturn adds at the back, so copies are reused in turn. The
 * set of free ids has to change along with the queue, because PoolReturn goes by it.
 */
#include "core/pooling/ObjectPool.h"

#include <algorithm>

#include "core/base/Debug.h"

namespace Tarnwell::Pooling {

using engine::Ref;
using engine::SceneObject;

namespace {

/// A larger count is a slip of the hand, which would fill the memory.
constexpr int MAX_INITIAL_COUNT = 100'000;

constinit std::uint64_t s_AllGrowths = 0;

int CheckedCount(int count) {
    if (count <= MAX_INITIAL_COUNT) return count;
    throw std::out_of_range(
        fmt::format("A pool cannot start with {} objects: {} is the most", count, MAX_INITIAL_COUNT));
}

}  // namespace

void ObjectPool::Describe(engine::TypeInfo<ObjectPool>& type) {
    type.Field("m_PooledObject", &ObjectPool::m_PooledObject);
    type.Field("m_InitialCount", &ObjectPool::m_InitialCount);
    type.Field("m_ExtensionMethod", &ObjectPool::m_ExtensionMethod);
    type.Field("m_ProgressiveInstantiationPerFrame", &ObjectPool::m_ProgressiveInstantiationPerFrame);
    type.Field("m_AutoInit", &ObjectPool::m_AutoInit);
}

void ObjectPool::HandleCreate() {
    if (m_AutoInit) Initialize();
}

void ObjectPool::Initialize() {
    m_Pool.clear();
    m_FreeIds.clear();
    m_TakenObjects.clear();
    StartPopulating();
}

void ObjectPool::SetPoolData(Ref<SceneObject> pooledObject, int initialCount, ExtensionMethod extensionMethod) {
    m_PooledObject = pooledObject;
    m_InitialCount = initialCount;
    m_ExtensionMethod = extensionMethod;
    HardClear();
    StartPopulating();
}

SceneObject& ObjectPool::PoolTake() {
    Ref<SceneObject> taken;
    // A copy destroyed while it waited leaves an empty reference, which is dropped here before the
    // next one is tried.
    while (!taken) {
        if (m_Pool.empty()) {
            Grow();
        } else {
            taken = m_Pool.front();
            m_Pool.pop_front();
        }
    }
    SceneObject& object = *taken;
    m_FreeIds.erase(object.InstanceId());
    // Listed first, because the copy may hand itself back while it is being enabled.
    m_TakenObjects.push_back(taken);
    object.SetActive(true);
    return object;
}

void ObjectPool::PoolReturn(Ref<SceneObject> o) {
    // The latest are the likeliest to come back.
    const auto listed = std::find(m_TakenObjects.rbegin(), m_TakenObjects.rend(), o);
    // base() of a reverse iterator points one past its element, hence the extra step.
    if (listed != m_TakenObjects.rend()) m_TakenObjects.erase(std::next(listed).base());

    // The insertion doubles as the test for a second return. It comes before SetActive, so a
    // return made while the object is being disabled is ignored too.
    if (!o || !m_FreeIds.insert(o->InstanceId()).second) return;
    o->SetActive(false);
    m_Pool.push_back(o);
}

void ObjectPool::Clear() {
    // PoolReturn erases from m_TakenObjects, so the loop walks over a copy.
    const std::vector<Ref<SceneObject>> taken = m_TakenObjects;
    std::for_each(taken.rbegin(), taken.rend(), [this](Ref<SceneObject> object) { PoolReturn(object); });
}

void ObjectPool::HardClear() {
    // Clear moves the taken copies into the queue, so the loop below destroys them as well.
    Clear();
    for (const Ref<SceneObject> object : m_Pool) engine::Destroy(object);
    m_Pool.clear();
    m_FreeIds.clear();
}

void ObjectPool::StartPopulating() {
    StopRoutine(m_Population);
    m_Population = StartRoutine(Populate());
}

engine::Routine ObjectPool::Populate() {
    for (int i = 0; i < CheckedCount(m_InitialCount); ++i) {
        AddObject();
        const int pace = m_ProgressiveInstantiationPerFrame;
        // With a pace of 3 it waits after copies 0, 3 and 6: the first batch is one copy, later
        // ones three.
        if (pace != 0 && i % pace == 0) co_await engine::NextFrame();
    }
}

void ObjectPool::AddObject() {
    SceneObject& copy = engine::Instantiate(*m_PooledObject, {.parent = Object()});
    m_FreeIds.insert(copy.InstanceId());
    copy.SetActive(false);
    m_Pool.push_back(copy);
    OnObjectAdded.Raise(copy);
}

std::uint64_t ObjectPool::AllGrowths() {
    return s_AllGrowths;
}

void ObjectPool::Grow() {
    Debug::LogWarning("Instanciating at runtime, you might want to increase initial count", Object());
    ++m_Growths;
    ++s_AllGrowths;
    // Double adds the initial count, not the present size: 8 grows to 16, then 24. At least one
    // copy is made, or PoolTake would loop for ever on an initial count of 0.
    const int count = m_ExtensionMethod == ExtensionMethod::Double ? std::max(CheckedCount(m_InitialCount), 1) : 1;
    for (int i = 0; i < count; ++i) AddObject();
}

}  // namespace Tarnwell::Pooling
