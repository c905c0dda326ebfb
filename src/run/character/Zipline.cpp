#include "run/character/Zipline.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterModel.h"
#include "run/elements/PhysicTrigger.h"

namespace sablewing::QXJ {

void Zipline::Describe(engine::TypeInfo<Zipline>& type) {
    type.Field("m_TriggerEnter", &Zipline::m_TriggerEnter);
    type.Field("m_ParticleSpeed", &Zipline::m_ParticleSpeed);
    type.Field("m_Anchor", &Zipline::m_Anchor);
    type.Field("m_TargetTransform", &Zipline::m_TargetTransform);
    type.Field("m_FinalTransform", &Zipline::m_FinalTransform);
    type.Field("m_Container", &Zipline::m_Container);
    type.Field("m_TargetCameraTransform", &Zipline::m_TargetCameraTransform);
    type.Field("m_MoveToEnterDuration", &Zipline::m_MoveToEnterDuration);
    type.Field("m_MoveDuration", &Zipline::m_MoveDuration);
    type.Field("m_MoveToExitDuration", &Zipline::m_MoveToExitDuration);
    type.Field("m_LimitRotationAngle", &Zipline::m_LimitRotationAngle);
    type.Field("m_MoveFactor", &Zipline::m_MoveFactor);
}

void Zipline::HandleCreate() {
    m_TriggerEnter->TriggerEnter.Subscribe(this, &Zipline::Enter);
}

void Zipline::Enter() {
    // The swinging body may well touch the entrance again.
    m_TriggerEnter->TriggerEnter.Unsubscribe(this, &Zipline::Enter);
    OnTrigger.Raise(true);
    CameraManager::Instance()->ZiplineMode(true, m_TargetCameraTransform);
    CharacterModel& character = *CharacterModel::Instance();
    character.ZiplineMode(true, this);
    character.GoToZipline(true, *m_Anchor, m_MoveToEnterDuration, [this] { MoveEnterFinished(); });
}

void Zipline::MoveEnterFinished() {
    m_IsLock = false;
    m_ParticleSpeed->Play();
    engine::tween::Move(*m_Container, m_TargetTransform->Position(), m_MoveDuration)
        .Eased(engine::Ease::Linear)
        .WhenCompleted([this] { MoveToExit(); });
}

void Zipline::Move(engine::Vec2 delta) {
    m_TargetAngle = engine::Clamp(m_TargetAngle + delta.x / m_MoveFactor, -m_LimitRotationAngle, m_LimitRotationAngle);
    m_TargetRotation = engine::AngleAxis(m_TargetAngle, m_Anchor->Parent()->Forward());
}

void Zipline::LateUpdate() {
    if (!m_IsLock) m_Anchor->Parent()->SetRotation(m_TargetRotation);
}

void Zipline::MoveToExit() {
    m_IsLock = true;
    m_ParticleSpeed->Stop();
    CameraManager::Instance()->ZiplineMode(false, nullptr);
    CharacterModel::Instance()->GoToZipline(false, *m_FinalTransform, m_MoveToExitDuration, [this] { MoveExit(); });
}

void Zipline::MoveExit() {
    CharacterModel::Instance()->ZiplineMode(false, nullptr);
    OnTrigger.Raise(false);
}

void Zipline::SetFinalPosition(float distance) {
    m_FinalTransform->Translate(engine::UP * distance, engine::Space::World);
}

}  // namespace sablewing::QXJ
