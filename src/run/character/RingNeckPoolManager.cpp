/*
 * Hands out rings from three object pools and reports how far those pools have filled. The pools
 * start once the remote settings are ready, and `m_Initialized` holds back progress and clearing
 * until then. The manager outlives scene changes; each load of the game scene makes it listen to
 * the state manager, whose changes lead to a clearing of the pools at the main menu.
 */
#include "run/character/RingNeckPoolManager.h"

#include "core/pooling/ObjectPool.h"
#include "engine/scene/Scenes.h"
#include "run/character/RingNeck.h"
#include "run/flow/GameManager.h"
#include "run/flow/StateManager.h"
#include "services/analytics/RemoteSettings.h"

namespace sablewing::QXJ {

using engine::Quat;
using engine::Vec3;
using Tarnwell::Pooling::ObjectPool;
namespace RemoteSettings = Tarnwell::MobileToolkit::Analytics::RemoteSettings;

namespace {

constexpr int GAME_SCENE_INDEX = 1;

// Sets only the pose. Number, colour and visibility are left to the caller, and the pooled object
// must carry a `RingNeck`, since the component is dereferenced unchecked.
RingNeck& PoolTake(ObjectPool& pool, const Vec3& position, const Quat& rotation) {
    engine::SceneObject& ring = pool.PoolTake();
    ring.SetPosition(position);
    ring.SetRotation(rotation);
    return *ring.GetComponent<RingNeck>();
}

}  // namespace

void RingNeckPoolManager::Describe(engine::TypeInfo<RingNeckPoolManager>& type) {
    type.Field("m_RingPool", &RingNeckPoolManager::m_RingPool);
    type.Field("m_RingPool_Remote", &RingNeckPoolManager::m_RingPool_Remote);
    type.Field("m_OptimizedRingPool", &RingNeckPoolManager::m_OptimizedRingPool);
    type.Field("m_OptimizedRingPoolPet", &RingNeckPoolManager::m_OptimizedRingPoolPet);
}

void RingNeckPoolManager::HandleCreate() {
    // A second manager destroys itself before it subscribes to anything, so the first one keeps
    // its pools and its place as the instance.
    if (IsCreated(false) && Instance().Get() != this) return engine::Destroy(Object());
    SetInstance(this);
    engine::KeepAcrossScenes(Object());
    engine::Scenes::OnLoaded.Subscribe(this, &RingNeckPoolManager::OnSceneLoaded);
}

void RingNeckPoolManager::Start() {
    // If the settings are already there, the pools start at once; otherwise they wait for the
    // event.
    if (RemoteSettings::Initialized()) return StartPools();
    RemoteSettings::OnInitialize.Subscribe(this, &RingNeckPoolManager::StartPools);
}

std::array<engine::Ref<ObjectPool>, 3> RingNeckPoolManager::Pools() const {
    // `m_RingPool` is left out, so it is neither started, counted nor cleared. The other three are
    // used without a null check and must be assigned.
    return {m_RingPool_Remote, m_OptimizedRingPool, m_OptimizedRingPoolPet};
}

void RingNeckPoolManager::StartPools() {
    if (m_Initialized) return;
    for (const auto& pool : Pools()) pool->Initialize();
    m_Initialized = true;
}

float RingNeckPoolManager::GetLoadingProgress() const {
    if (!m_Initialized) return 0;
    // The lowest share wins, because loading is done only when the last pool is full. Pools at 40
    // of 50, 30 of 30 and 10 of 40 give 0.25.
    float progress = 1;
    for (const auto& pool : Pools()) {
        // A pool that is meant to start empty counts as ready, and skipping it avoids a division
        // by zero.
        if (pool->InitialCount() <= 0) continue;
        progress = std::min(progress, static_cast<float>(pool->AvailableCount()) / pool->InitialCount());
    }
    return progress;
}

void RingNeckPoolManager::OnSceneLoaded(int index) {
    if (index != GAME_SCENE_INDEX) return;
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &RingNeckPoolManager::StateManager_UpdateStateChange);
}

void RingNeckPoolManager::StateManager_UpdateStateChange() {
    // State changes outside the main menu leave the pools alone, so rings in use during a run stay
    // out.
    if (!m_Initialized || !GameManager::Instance()->IsInMainMenu()) return;
    for (const auto& pool : Pools()) pool->Clear();
}

RingNeck& RingNeckPoolManager::InstantiateRingNeck(const Vec3& position, const Quat& rotation) {
    return PoolTake(*m_RingPool_Remote, position, rotation);
}

RingNeck& RingNeckPoolManager::InstantiateOptimizedRingNeck(const Vec3& position, const Quat& rotation) {
    return PoolTake(*m_OptimizedRingPool, position, rotation);
}

RingNeck& RingNeckPoolManager::InstantiateOptimizedRingNeckPet(const Vec3& position, const Quat& rotation) {
    return PoolTake(*m_OptimizedRingPoolPet, position, rotation);
}

void RingNeckPoolManager::ReturnRingNeckPet(RingNeck& ring) {
    // The ring must come from the pet pool, as nothing here checks where it was taken.
    m_OptimizedRingPoolPet->PoolReturn(ring.Object());
}

}  // namespace sablewing::QXJ
