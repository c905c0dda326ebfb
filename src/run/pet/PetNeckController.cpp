/*
 * Gives the pet a neck that copies the runner's change by change. PetNeck listens to the runner's
 * neck controller and passes gains and losses to PetNeckController, which draws its rings from the
 * pet pool and hands them back there when it is destroyed.
 */
#include "run/pet/PetNeckController.h"

#include "run/character/CharacterNeckController.h"
#include "run/character/Head.h"
#include "run/character/RingNeck.h"
#include "run/character/RingNeckPoolManager.h"

namespace sablewing::QXJ {

void PetNeckController::HandleCreate() {
    // A second controller destroys itself before the base class sets it up, so the first one stays
    // the instance.
    if (s_Instance) return engine::Destroy(Object());
    s_Instance = this;
    NeckController::HandleCreate();
}

void PetNeckController::HandleDestroy() {
    if (m_Head) engine::Destroy(m_Head->Object());
    if (!RingNeckPoolManager::IsCreated(false)) return;
    for (const auto& ring : RingNecks()) {
        if (ring) RingNeckPoolManager::Instance()->ReturnRingNeckPet(*ring);
    }
}

RingNeck& PetNeckController::GetNormalRingNeck(const engine::Vec3& position, const engine::Quat& rotation) {
    return GetOptimizedRingNeck(position, rotation);
}

RingNeck& PetNeckController::GetOptimizedRingNeck(const engine::Vec3& position, const engine::Quat& rotation) {
    return RingNeckPoolManager::Instance()->InstantiateOptimizedRingNeckPet(position, rotation);
}

void PetNeck::HandleCreate() {
    CharacterNeckController::Instance()->OnRingNeckChanged.Subscribe(this, &PetNeck::Mirror);
}

void PetNeck::Mirror(const RingNeckChange& change) {
    if (change.ringAdded) return m_PetNeckController->AddRingNeck(change.ringCountAdded, false);

    // A neck that ends empty does not say how many rings it lost.
    const int lost = change.ringCount == 0 ? m_PetNeckController->RingCount() : -change.ringCountAdded;
    // A loss comes as a negative count: -3 with rings still left on the runner becomes 3 to
    // remove, while a final count of 0 removes all that the pet has.
    m_PetNeckController->TryRemoveRingNeck(lost, false);
}

}  // namespace sablewing::QXJ
