#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace Tarnwell::Pooling {
class ObjectPool;
}

namespace Tarnwell::Pooling::Demo {

/// Scatters what it takes from a pool, and leaves it to find its own way back: `gallery particle-pool`.
class DEMO_ParticlePool : public engine::Component {
public:
    static constexpr float POSITION_DELTA = 5;  ///< The furthest from the origin, in x and in y.

    static void Describe(engine::TypeInfo<DEMO_ParticlePool>& type);
    static engine::Vec3 GetRandomPosition();

    virtual void PoolTake() { TakeAndPlace(); }

protected:
    engine::SceneObject& TakeAndPlace();

    engine::Ref<ObjectPool> m_Pool;

private:
    void Update() override;

    engine::Key m_PoolTakeKeyCode = engine::Key::Space;
};

/// The same, but it gives each object back after a while: `gallery object-pool`.
class DEMO_ObjectPool final : public DEMO_ParticlePool {
public:
    static void Describe(engine::TypeInfo<DEMO_ObjectPool>& type);

    void PoolTake() override { StartRoutine(ReturnLater(TakeAndPlace())); }

private:
    engine::Routine ReturnLater(engine::Ref<engine::SceneObject> taken);

    float m_ReturnToPoolDelay = 1;  ///< Game seconds.
};

}  // namespace Tarnwell::Pooling::Demo
