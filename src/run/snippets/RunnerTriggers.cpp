/*
 * Handles what enters the triggers of coins and finish lines. A coin asks its subclass whether the
 * toucher is its kind of runner, then pays its value, shows a widget and removes itself; a finish
 * line starts its confetti and passes the finish on to the runner. Each keeps a flag so that it
 * acts once.
 */
#include "run/snippets/RunnerTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "run/flow/CoinWidgets.h"
#include "run/flow/Coins.h"

namespace Brackenmill::RunnerTemplate {

void BaseCoin::Describe(engine::TypeInfo<BaseCoin>& type) {
    type.Field("m_Mesh", &BaseCoin::m_Mesh);
    type.Field("m_DestroyParticle", &BaseCoin::m_DestroyParticle);
    type.Field("m_CoinValue", &BaseCoin::m_CoinValue);
    type.Field("m_CollectedRotationSpeed", &BaseCoin::m_CollectedRotationSpeed);
}

void BaseCoin::HandleTriggerEnter(engine::Collider& other) {
    // The coin outlives its collection because `Destroy` is delayed, so another collider of the
    // runner may still enter.
    if (m_Collected || !IsRunner(other.Object())) return;
    m_Collected = true;
    GameTemplate::Coins::Gain(m_CoinValue);
    UI::Widgets::UIObjectInstantiator::Instance()->InstantiateObject(m_CoinValue, Object());
    m_Mesh->SetActive(false);
    m_DestroyParticle->Play();
    engine::Destroy(Object(), 1);
}

void BaseCoin::Update() {
    if (m_Collected)
        m_Mesh->Rotate(engine::UP * (m_CollectedRotationSpeed * engine::Time::Delta()), engine::Space::World);
}

void FinishLineBehaviour::Describe(engine::TypeInfo<FinishLineBehaviour>& type) {
    type.Field("FX_Confettis", &FinishLineBehaviour::FX_Confettis);
}

void FinishLineBehaviour::HandleTriggerEnter(engine::Collider& other) {
    const auto runner = other.Object().GetComponentInParent<RunnerBehaviour>();
    // The runner is tested first, so that other objects passing through don't use up the flag.
    if (!runner || std::exchange(m_IsCrossed, true)) return;
    FX_Confettis->SetActive(true);
    runner->FinishLineReached();
}

}  // namespace Brackenmill::RunnerTemplate
