/*
 * A key press takes an object from a pool and drops it at a random spot; the derived class also
 * starts a routine that hands the object back. The key handling calls the virtual PoolTake, so
 * both classes share it.
 */
#include "devtools/demos/PoolDemos.h"

#include "core/pooling/ObjectPool.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

namespace Tarnwell::Pooling::Demo {

void DEMO_ParticlePool::Describe(engine::TypeInfo<DEMO_ParticlePool>& type) {
    type.Field("m_Pool", &DEMO_ParticlePool::m_Pool);
    type.Field("m_PoolTakeKeyCode", &DEMO_ParticlePool::m_PoolTakeKeyCode);
    type.Operation("PoolTake", &DEMO_ParticlePool::PoolTake);
}

engine::Vec3 DEMO_ParticlePool::GetRandomPosition() {
    engine::RandomGenerator& random = engine::Random();
    // Each axis is drawn separately, so the spots fill a square from -5 to 5, not a disc, at a
    // fixed z of 1.
    return {random.Range(-POSITION_DELTA, POSITION_DELTA), random.Range(-POSITION_DELTA, POSITION_DELTA), 1};
}

void DEMO_ParticlePool::Update() {
    if (engine::Input::KeyDown(m_PoolTakeKeyCode)) PoolTake();
}

engine::SceneObject& DEMO_ParticlePool::TakeAndPlace() {
    engine::SceneObject& taken = m_Pool->PoolTake();
    taken.SetPosition(GetRandomPosition());
    return taken;
}

void DEMO_ObjectPool::Describe(engine::TypeInfo<DEMO_ObjectPool>& type) {
    type.Base<DEMO_ParticlePool>();
    type.Field("m_ReturnToPoolDelay", &DEMO_ObjectPool::m_ReturnToPoolDelay);
}

engine::Routine DEMO_ObjectPool::ReturnLater(engine::Ref<engine::SceneObject> taken) {
    co_await engine::Seconds(m_ReturnToPoolDelay);
    // Each take runs its own routine, so several objects can be waiting to go back at once.
    m_Pool->PoolReturn(taken);
}

}  // namespace Tarnwell::Pooling::Demo
