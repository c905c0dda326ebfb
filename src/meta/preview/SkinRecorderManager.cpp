/*
 * Drives the camera of the shop's stage. A kind of skin picks one of three framings, and three
 * tweens then carry the camera's position, rotation and orthographic size there side by side.
 * Whether the camera draws follows the state changes: on for SKIN, off for other states.
 */
#include "meta/preview/SkinRecorderManager.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "meta/preview/ShopCharacterSkin.h"
#include "meta/preview/ShopPetSkin.h"
#include "run/flow/StateManager.h"

namespace sablewing::QXJ {

namespace tween = engine::tween;

void SkinRecorderManager::CameraTransition::Describe(engine::TypeInfo<CameraTransition>& type) {
    type.Field("Duration", &CameraTransition::Duration);
    type.Field("Curve", &CameraTransition::Curve);
    type.Field("Transform", &CameraTransition::Transform);
    type.Field("OrthographicSize", &CameraTransition::OrthographicSize);
}

void SkinRecorderManager::Describe(engine::TypeInfo<SkinRecorderManager>& type) {
    type.Field("m_ShopCharacterSkin", &SkinRecorderManager::m_ShopCharacterSkin);
    type.Field("m_ShopPetSkin", &SkinRecorderManager::m_ShopPetSkin);
    type.Field("m_Camera", &SkinRecorderManager::m_Camera);
    type.Field("m_BodyTransition", &SkinRecorderManager::m_BodyTransition);
    type.Field("m_NeckTransition", &SkinRecorderManager::m_NeckTransition);
    type.Field("m_PetTransition", &SkinRecorderManager::m_PetTransition);
}

void SkinRecorderManager::HandleCreate() {
    // The stage stays active, but is only worth drawing while the shop shows it.
    m_Camera->SetEnabled(false);
    StateManager::Instance()->UpdateStateChange.Subscribe(
        this, [this](State state) { m_Camera->SetEnabled(state == State::SKIN); });
}

void SkinRecorderManager::StartTransition(SkinType skinType, bool instant) {
    // Tweens still under way would go on pulling the camera towards the last framing alongside the
    // new ones.
    StopTransition();
    if (skinType == SkinType::Character) StartTransition(m_BodyTransition, instant);
    if (skinType == SkinType::Ring) StartTransition(m_NeckTransition, instant);
    if (skinType == SkinType::Pet) StartTransition(m_PetTransition, instant);
}

// Does not stop running tweens itself, so a direct caller should call StopTransition first.
void SkinRecorderManager::StartTransition(const CameraTransition& transition, bool instant) {
    const float duration = instant ? 0 : transition.Duration;
    tween::Move(m_Camera->Object(), transition.Transform->Position(), duration).Eased(transition.Curve);
    tween::Rotate(m_Camera->Object(), transition.Transform->Rotation(), duration).Eased(transition.Curve);
    // The size belongs to the camera component, not to its scene object, so this tween is tied to
    // m_Camera and the two above to the object.
    tween::Field(m_Camera, m_Camera->m_OrthographicSize, transition.OrthographicSize, duration).Eased(transition.Curve);
}

void SkinRecorderManager::StopTransition() {
    // The tweens have two different targets, so both need killing; with the first call alone, the
    // size would go on changing.
    tween::Kill(m_Camera->Object());
    tween::Kill(m_Camera);
}

}  // namespace sablewing::QXJ
