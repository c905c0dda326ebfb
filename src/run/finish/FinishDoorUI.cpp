/*
 * Shows the value of each door as it opens on a single label, then flies that label to its target
 * when the camera's end-level transition starts. The landing hides the label and has the runner
 * add the finish-line rings, so the rings wait for the flight to complete.
 */
#include "run/finish/FinishDoorUI.h"

#include "engine/math/Random.h"
#include "engine/text/Numbers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "presentation/tweening/DOTweener.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterModel.h"
#include "run/finish/FinishDoor.h"

namespace sablewing::QXJ {

void FinishDoorUI::Describe(engine::TypeInfo<FinishDoorUI>& type) {
    type.Field("m_MinMaxSpawnRotation", &FinishDoorUI::m_MinMaxSpawnRotation);
    type.Field("m_TargetPosition", &FinishDoorUI::m_TargetPosition);
    type.Field("m_AnimationDuration", &FinishDoorUI::m_AnimationDuration);
    type.Field("m_MultiplierText", &FinishDoorUI::m_MultiplierText);
    type.Field("m_SpawnAnimation", &FinishDoorUI::m_SpawnAnimation);
}

void FinishDoorUI::HandleCreate() {
    m_MultiplierTextTransform = m_MultiplierText->GetRect();
    // Kept before any flight has moved the label; HandleEnable puts it back here for the next run.
    m_StartPosition = m_MultiplierTextTransform->AnchoredPosition();
    FinishDoor::OnTrigger.Subscribe(this, &FinishDoorUI::Show);
    CameraManager::OnEndLevelTransitionStart.Subscribe(this, &FinishDoorUI::Fly);
}

void FinishDoorUI::HandleEnable() {
    m_MultiplierText->Object().SetActive(false);
    m_MultiplierTextTransform->SetAnchoredPosition(m_StartPosition);
}

void FinishDoorUI::Show(float multiplierValue, engine::Color multiplierColor) {
    m_MultiplierText->SetText(std::string(MULTIPLIER_PREFIX) + engine::FormatFixed(multiplierValue, 1));
    m_MultiplierText->SetColor(multiplierColor);

    engine::SceneObject& label = m_MultiplierText->Object();
    engine::Vec3 angles = label.EulerAngles();
    // Only the tilt is drawn anew, and the other two angles stay as they were set up.
    angles.z = engine::Random().Range(m_MinMaxSpawnRotation.x, m_MinMaxSpawnRotation.y);
    label.SetEulerAngles(angles);
    label.SetActive(true);
    // The next door can open while the label still animates for the last one, so the animation is
    // stopped before it is played again.
    m_SpawnAnimation->Stop();
    m_SpawnAnimation->Play();
}

void FinishDoorUI::Fly() {
    // The runner is captured at take-off and tested at landing. Asking for the instance only at
    // landing could find the runner of a new level, who would then get rings for a flight that
    // began in the old one.
    engine::tween::Move(m_MultiplierText->Object(), m_TargetPosition->Position(), m_AnimationDuration)
        .WhenCompleted([this, runner = CharacterModel::Instance()] {
            // A cheat can replace the level during the flight.
            if (runner) OnAnimationFinished();
        });
}

void FinishDoorUI::OnAnimationFinished() {
    m_MultiplierText->Object().SetActive(false);
    CharacterModel::Instance()->AddFinishLineRings();
}

}  // namespace sablewing::QXJ
