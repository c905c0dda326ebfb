/*
 * Returns the object when its particle system reports that it has stopped, which needs a particle
 * system on the object itself and a pool above it.
 */
#include "core/pooling/PooledParticle.h"

#include "core/pooling/ObjectPool.h"
#include "engine/render/ParticleSystem.h"

namespace Tarnwell::Pooling {

void PooledParticle::HandleCreate() {
    engine::ParticleSystem& particles = *GetComponent<engine::ParticleSystem>();
    particles.m_StopAction = engine::StopAction::Callback;
    particles.OnStopped.Subscribe(this, &PooledParticle::ReturnToPool);
}

void PooledParticle::ReturnToPool() {
    Object().GetComponentInParent<ObjectPool>()->PoolReturn(Object());
}

}  // namespace Tarnwell::Pooling
