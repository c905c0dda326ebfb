#include "run/elements/Collectible.h"

#include "engine/physics/Collider.h"
#include "presentation/tweening/DOTweener.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/elements/Magnet.h"

namespace sablewing::QXJ {

void Collectible::Describe(engine::TypeInfo<Collectible>& type) {
    type.Field("m_Magnetized", &Collectible::m_Magnetized);
}

void Collectible::HandleCreate() {
    m_Animations = Object().GetComponents<Tarnwell::DOTweeners::DOTweener>();
    if (!m_Magnetized) return;
    m_Magnetized->OnMagnetizedToMagnet.Subscribe(this, &Collectible::Magnetized_OnMagnetizedToMagnet);
    m_Magnetized->OnMagnetReached.Subscribe(this, &Collectible::Magnetized_OnMagnetReached);
}

void Collectible::HandleTriggerEnter(engine::Collider& other) {
    const auto model = other.GetComponent<CharacterModel>();
    if (!model || m_IsCollected) return;
    const auto neck = other.Object().GetComponentInChildren<CharacterNeckController>();
    if (!neck) return;

    m_IsCollected = true;
    OnTriggerWithCharacter(*model, *neck);
}

void Collectible::Magnetized_OnMagnetizedToMagnet() {
    for (const auto& animation : m_Animations) animation->Stop();
    m_IsMagnetized = true;
}

void Collectible::Magnetized_OnMagnetReached(Magnet& magnet) {
    HandleTriggerEnter(*magnet.Object().GetComponentInParent<CharacterModel>()->GetComponent<engine::Collider>());
}

}  // namespace sablewing::QXJ
