#include "run/elements/Magnet.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

void Magnet::HandleCreate() {
    m_Collider = GetComponent<engine::Collider>();
    m_Collider->SetEnabled(false);
}

void Magnet::SetActive(bool active) {
    m_Active = active;
    m_Collider->SetEnabled(active);
}

void Magnet::HandleTriggerEnter(engine::Collider& other) {
    if (!m_Active) return;
    if (const auto pickUp = other.GetComponent<Magnetized>()) pickUp->MagnetizedToMagnet(*this);
}

void Magnetized::MagnetizedToMagnet(Magnet& magnet) {
    if (std::exchange(m_IsMagnetized, true)) return;
    m_Magnet = magnet;
    OnMagnetizedToMagnet.Raise(magnet);

    const float distance = glm::distance(Object().Position(), magnet.Object().Position());
    Object().SetParent(magnet.Object());
    engine::tween::LocalMove(Object(), {}, distance / Library::Instance()->m_MagnetizedSpeed).WhenCompleted([this] {
        TargetReached();
    });
}

void Magnetized::TargetReached() {
    OnMagnetReached.Raise(*m_Magnet);
}

}  // namespace sablewing::QXJ
