#pragma once

#include <array>

#include "core/base/Singletons.h"
#include "services/toolkit/ILoadable.h"

namespace Tarnwell::Pooling {
class ObjectPool;
}

namespace sablewing::QXJ {

class RingNeck;

/// Makes every ring of every neck while the game loads, and takes them all back at each main menu.
class RingNeckPoolManager final : public Tarnwell::Core::Singletons::SceneSingleton<RingNeckPoolManager>,
                                  public Tarnwell::MobileToolkit::ILoadable {
public:
    static void Describe(engine::TypeInfo<RingNeckPoolManager>& type);

    RingNeck& InstantiateRingNeck(const engine::Vec3& position, const engine::Quat& rotation);
    RingNeck& InstantiateOptimizedRingNeck(const engine::Vec3& position, const engine::Quat& rotation);
    RingNeck& InstantiateOptimizedRingNeckPet(const engine::Vec3& position, const engine::Quat& rotation);
    /// Takes back the ring of a pet that is gone, unless the main menu has done so already.
    void ReturnRingNeckPet(RingNeck& ring);

    /// That of the slowest pool.
    float GetLoadingProgress() const override;

    engine::Ref<Tarnwell::Pooling::ObjectPool> m_RingPool;         ///< Optional; no ring is taken from it.
    engine::Ref<Tarnwell::Pooling::ObjectPool> m_RingPool_Remote;  ///< The full rings, low on the runner's neck.
    engine::Ref<Tarnwell::Pooling::ObjectPool> m_OptimizedRingPool;
    engine::Ref<Tarnwell::Pooling::ObjectPool> m_OptimizedRingPoolPet;

private:
    void HandleCreate() override;
    void Start() override;

    std::array<engine::Ref<Tarnwell::Pooling::ObjectPool>, 3> Pools() const;
    void StartPools();
    void OnSceneLoaded(int index);
    void StateManager_UpdateStateChange();

    bool m_Initialized = false;
};

}  // namespace sablewing::QXJ
