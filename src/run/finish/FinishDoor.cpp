/*
 * Runs one multiplier door, from its label to its opening. Initialization gives it a value, and
 * the first contact with its trigger plays the wings, the sound and the vibration, then hands
 * value and colour to the listeners of OnTrigger. Initialization has to come before that contact,
 * or the door hands on its default of 1.
 */
#include "run/finish/FinishDoor.h"

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Label.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/tweening/DOTweener.h"
#include "run/elements/PhysicTrigger.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/VibrationManager.h"

namespace sablewing::QXJ {

using Tarnwell::Audio::AudioManager;

void FinishDoor::Describe(engine::TypeInfo<FinishDoor>& type) {
    type.Field("m_PhysicTrigger", &FinishDoor::m_PhysicTrigger);
    type.Field("m_OpenDoorLeftTween", &FinishDoor::m_OpenDoorLeftTween);
    type.Field("m_OpenDoorRightTween", &FinishDoor::m_OpenDoorRightTween);
    type.Field("m_MultiplierIndicator", &FinishDoor::m_MultiplierIndicator);
    type.Field("m_MultiplierFloorIndicator", &FinishDoor::m_MultiplierFloorIndicator);
    type.Field("m_DoorValidated", &FinishDoor::m_DoorValidated);
    type.Field("m_Color", &FinishDoor::m_Color);
    type.Field("m_Tinted", &FinishDoor::m_Tinted);
}

void FinishDoor::HandleCreate() {
    // Read once, at creation: a later change of m_Color would reach the flying label but not these
    // renderers.
    for (const auto& renderer : m_Tinted) renderer->SetColor(m_Color);
    m_PhysicTrigger->TriggerEnter.Subscribe(this, &FinishDoor::Open);
}

void FinishDoor::Initialization(float multiplierValue) {
    m_MultiplierValue = multiplierValue;
    // Only the text is cut to one decimal: a door of 1.24 reads X1.2 but still raises 1.24.
    const std::string text = std::string(MULTIPLIER_INDICATOR_PREFIX) + engine::FormatFixed(multiplierValue, 1);
    m_MultiplierIndicator->SetText(text);
    m_MultiplierFloorIndicator->SetText(text);
}

void FinishDoor::Open() {
    // Sets the lock and tests its old value in one step, so a further contact can't replay the
    // effects or raise OnTrigger again.
    if (std::exchange(m_Lock, true)) return;
    m_OpenDoorLeftTween->Play();
    m_OpenDoorRightTween->Play();
    // DoorRequirement reads this object's active state to tell that the door is open, and then
    // takes its strike-through away.
    m_DoorValidated->SetActive(true);
    // The sign hangs between the wings; from here on the flying label carries its number.
    m_MultiplierIndicator->Object().SetActive(false);
    AudioManager::Play(AudioEvents::MultiplierReached, {.pitch = engine::Random().Range(0.8f, 1.2f)});
    VibrationManager::Instance()->Vibration(HapticType::MediumImpact);
    OnTrigger.Raise(m_MultiplierValue, m_Color);
}

}  // namespace sablewing::QXJ
