/*
 * Coordinates the runner: it turns game states, drags, colour triggers and ring changes into calls
 * on the movement, view, neck, shadow and pet. HandleCreate makes the subscriptions, after which
 * the INGAME state starts the movement and WIN or LOSE stops it. Drags go to the zipline while one
 * is held, and otherwise to the sideways movement. The ways of shaping the neck exclude one
 * another, so a change of mode goes through SelectSmoother. At the end of a level
 * FinishLineReached has to come before AddFinishLineRings, which uses the size comparer stored
 * there.
 */
#include "run/character/CharacterModel.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "presentation/tweening/DOTweener.h"
#include "run/character/CharacterController.h"
#include "run/character/CharacterNeckController.h"
#include "run/character/CharacterView.h"
#include "run/character/Head.h"
#include "run/character/MoveForward.h"
#include "run/character/MoveLateral.h"
#include "run/character/SmoothDamper.h"
#include "run/character/Zipline.h"
#include "run/elements/ColorChangerTrigger.h"
#include "run/elements/Magnet.h"
#include "run/elements/ShadowBehaviour.h"
#include "run/fever/FeverMode.h"
#include "run/finish/FinishLineController.h"
#include "run/finish/SizeComparer.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/flow/StateManager.h"
#include "run/level/LevelManager.h"
#include "run/pet/PetModel.h"
#include "run/skins/InGameCharacterSkin.h"

namespace sablewing::QXJ {

namespace tween = engine::tween;
using engine::Ref;

// Registers the tunable values and the linked components by name. What changes during a run, such
// as the current zipline or the cause of a loss, is left out.
void CharacterModel::Describe(engine::TypeInfo<CharacterModel>& type) {
    type.Field("m_Color", &CharacterModel::m_Color);
    type.Field("m_TakeDamageBumpFeedback", &CharacterModel::m_TakeDamageBumpFeedback);
    type.Field("m_BumperJumpHeight", &CharacterModel::m_BumperJumpHeight);
    type.Field("m_BumperJumpSpeedMultiplicator", &CharacterModel::m_BumperJumpSpeedMultiplicator);
    type.Field("m_ActiveBodySmootherAfterJumpDelay", &CharacterModel::m_ActiveBodySmootherAfterJumpDelay);
    type.Field("m_CharacterView", &CharacterModel::m_CharacterView);
    type.Field("m_CharacterController", &CharacterModel::m_CharacterController);
    type.Field("m_CharacterNeckController", &CharacterModel::m_CharacterNeckController);
    type.Field("characterHead", &CharacterModel::characterHead);
    type.Field("m_CapsuleCollider", &CharacterModel::m_CapsuleCollider);
    type.Field("m_InGameCharacterSkin", &CharacterModel::m_InGameCharacterSkin);
    type.Field("m_MoveForward", &CharacterModel::m_MoveForward);
    type.Field("m_MoveLateral", &CharacterModel::m_MoveLateral);
    type.Field("m_BodySmoother", &CharacterModel::m_BodySmoother);
    type.Field("m_FreeSmoother", &CharacterModel::m_FreeSmoother);
    type.Field("m_NeckSmoother", &CharacterModel::m_NeckSmoother);
    type.Field("m_ShadowBehaviour", &CharacterModel::m_ShadowBehaviour);
    type.Field("m_SuicideJumpHeight", &CharacterModel::m_SuicideJumpHeight);
    type.Field("m_SuicideJumpSpeed", &CharacterModel::m_SuicideJumpSpeed);
    type.Field("m_TargetFalling", &CharacterModel::m_TargetFalling);
    type.Field("m_BumperLayerMask", &CharacterModel::m_BumperLayerMask);
    type.Field("m_SuicideLoseDelay", &CharacterModel::m_SuicideLoseDelay);
    type.Field("m_FeverMode", &CharacterModel::m_FeverMode);
    type.Field("m_Magnet", &CharacterModel::m_Magnet);
}

void CharacterModel::HandleCreate() {
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &CharacterModel::StateManager_UpdateStateChange);
    m_CharacterController->OnMove.Subscribe(this, &CharacterModel::CharacterController_OnMove);
    ColorChangerTrigger::OnColorChangerIsTrigger.Subscribe(this, &CharacterModel::OnColorChangerIsTrigger);
    m_CharacterNeckController->OnRingNeckChanged.Subscribe(
        this, &CharacterModel::CharacterNeckControllerOnRingCharacterNeckChanged);
    FeverMode::OnStart.Subscribe(this, &CharacterModel::FeverMode_OnStart);
}

void CharacterModel::Start() {
    SetColor(m_Color, true);
}

void CharacterModel::FixedUpdate() {
    m_MoveForward->ManualUpdate();
    // The result serves twice: ForwardSpeed() reports it until the next fixed step, and the view
    // sets the running animation by it.
    m_ForwardSpeed = m_MoveForward->ManualLateUpdate();
    m_CharacterView->SetSpeedAnimation(m_ForwardSpeed);
}

void CharacterModel::LateUpdate() {
    // All three are called in each frame; which of them is active was settled by SelectSmoother.
    for (const auto& smoother : {m_BodySmoother, m_FreeSmoother, m_NeckSmoother}) smoother->ManualUpdate();
}

void CharacterModel::StateManager_UpdateStateChange(State state) {
    if (state == State::INGAME) StartMove();
    if (state == State::WIN || state == State::LOSE) StopMove();
    if (state == State::WIN) {
        // With 49 rings the neck smoother is chosen and the neck sways; from 50 on the free
        // smoother takes over.
        const bool sways = m_CharacterNeckController->RingCount() < ANIMATION_RING_NECK_COUNT;
        SelectSmoother(sways ? m_NeckSmoother : m_FreeSmoother);
        m_CharacterView->SetWinAnimation();
    }
}

bool CharacterModel::InFeverMode() const {
    return m_FeverMode->InFeverMode();
}

void CharacterModel::InitializeNeckColor(GameplayColors startColor) {
    SetColor(startColor, true);
    m_CharacterNeckController->InitializeRingsColor(startColor);
}

// Colour, view and listeners change together here. OnChangeMaterial is raised for an
// initialization too, so listeners also learn the first material.
void CharacterModel::SetColor(GameplayColors color, bool initialization) {
    m_Color = color;
    const auto material = Library::Instance()->GetMaterialByGameplayColor(color);
    m_CharacterView->SetMaterial(color, material, initialization);
    OnChangeMaterial.Raise(material);
}

void CharacterModel::OnColorChangerIsTrigger(GameplayColors color, bool inFeverMode) {
    // During fever only the colour is noted. View and listeners keep their material, so Color()
    // can differ from what is shown until SetColor is called again.
    if (inFeverMode) {
        m_Color = color;
    } else {
        SetColor(color, false);
    }
}

void CharacterModel::CharacterNeckControllerOnRingCharacterNeckChanged(const RingNeckChange& change) {
    // Both conditions must hold: a removal that no obstacle caused plays no feedback, nor does a
    // change outside the limits.
    if (change.betweenLimits && change.byObstacle) m_TakeDamageBumpFeedback->Play();
}

void CharacterModel::FeverMode_OnStart(bool start) {
    m_Magnet->SetActive(start);
}

void CharacterModel::StartMove() {
    m_CharacterView->Initialization();
    m_MoveForward->Initialization();
    m_MoveLateral->Initialization();
}

void CharacterModel::StopMove() {
    m_MoveForward->StopMove();
    m_MoveLateral->StopMove();
}

void CharacterModel::ActiveMove() {
    m_MoveForward->ActiveMove();
    m_MoveLateral->ActiveMove();
}

void CharacterModel::CharacterController_OnMove(engine::Vec2 delta) {
    if (m_CurrentZipline) {
        m_CurrentZipline->Move(delta);
    } else {
        m_MoveLateral->Move(delta);
    }
}

// Switches the given smoother on and the others off in one pass, so that two never stay active
// together. A null matches none of the linked smoothers and turns all three off, which GoToZipline
// relies on.
void CharacterModel::SelectSmoother(Ref<SmoothDamper> active) {
    for (const auto& smoother : {m_BodySmoother, m_FreeSmoother, m_NeckSmoother}) smoother->Active(smoother == active);
}

void CharacterModel::ZiplineMode(bool enter, Ref<Zipline> zipline) {
    // On leaving, the argument is ignored and the pointer cleared. That sends later drags back to
    // the sideways movement and lets the delayed body smoother of a landing take effect again.
    m_CurrentZipline = enter ? zipline : nullptr;
    if (enter) {
        StopMove();
    } else {
        ActiveMove();
    }
}

// On entering, the head travels to the anchor and the neck hangs from it; on leaving, the whole
// object moves there instead. The callback is handed to whichever of the two moves takes place.
void CharacterModel::GoToZipline(bool enter, engine::SceneObject& anchor, float duration,
                                 std::function<void()> moveFinished) {
    if (enter) {
        // Only the head's chain may move the rings now, even if a bumper jump has only just ended.
        SelectSmoother(nullptr);
        // Has to come before the head sets off, because it first puts the head on the top ring.
        m_CharacterNeckController->StartZiplineMode();
        characterHead->GoToZipline(anchor, duration, std::move(moveFinished));
    } else {
        ActiveBodySmoother();
        characterHead->ResetPosition();
        // Takes as long as the move below, so the runner is back in its unrotated pose when it
        // arrives.
        tween::Rotate(Object(), engine::Quat(), duration);
        tween::Move(Object(), anchor.Position(), duration).WhenCompleted(std::move(moveFinished));
    }
    PetModel::Instance()->SetTarget(enter ? FollowType::Zipline : FollowType::Default);
    m_ShadowBehaviour->ManageShadow(!enter);
    m_CharacterView->SetFlyingAnimation(enter);
}

void CharacterModel::GoToSwimmingPool(bool enter, float newPositionY, float duration) {
    if (enter) {
        PetModel::Instance()->SetTarget(FollowType::Pool);
    } else {
        // The pet changes its target after a quarter of the move: with a duration of 2 seconds
        // that is after 0.5, while the runner is still on its way.
        Invoke("LandPet", duration * 0.25f, [] { PetModel::Instance()->SetTarget(FollowType::Default); });
    }
    tween::MoveY(Object(), newPositionY, duration);
}

bool CharacterModel::OnHeadIsInsideWater() {
    // False means that nothing has happened. A runner already tumbling into a hole cannot drown as
    // well, so Lose is not called from here a second time.
    if (InFeverMode() || m_LoseCause != LoseCause::None) return false;
    m_LoseCause = LoseCause::Pool;
    GameManager::Instance()->Lose();
    ActiveNeckSmoother();
    m_CharacterView->SetLoseAnimation();
    return true;
}

void CharacterModel::FinishLineReached(Ref<SizeComparer> sizeComparer) {
    m_SizeComparer = sizeComparer;
    // Later drags would work against the move to the centre on the next line. Nothing here
    // subscribes again.
    m_CharacterController->OnMove.Unsubscribe(this, &CharacterModel::CharacterController_OnMove);
    m_MoveLateral->SetTargetLateralPos(0, 0.5f);
    ActiveFreeSmoother();
}

// FinishLineReached must have run first, since it sets m_SizeComparer. With 41 rings and a
// multiplier of 1.5 the product 61.5 is rounded down to 61, so 20 rings are added. Rings above
// m_RingCountMax do not multiply: with a maximum of 100, 120 rings count as 100, and doubling them
// gives 200, so 80 are added.
void CharacterModel::AddFinishLineRings() {
    const int rings = m_CharacterNeckController->RingCount();
    const int counted = std::min(rings, FinishLineController::Instance()->m_RingCountMax);
    const int multiplied =
        engine::FloorToInt(LevelManager::Instance()->FinalMultiplier() * static_cast<float>(counted));
    m_CharacterNeckController->AddRingNeck(multiplied - rings, true);

    m_SizeComparer->CheckPlayerHeight();
    m_SizeComparer->SetCurrentObjective(0);
    OnFinishLineRingsAdded.Raise(m_SizeComparer->ConvertVisualToRealPlayerHeight(Library::GetPlayerHeight()));
}

void CharacterModel::SetSpeedAccordingToNextObjectiveWidth(float nextObjectiveWidth) {
    // The gain is added to the current speed, so successive objectives build on each other. At
    // speed 10 a width of 4 asks for 4 * 0.5 + 10 = 12; from there a width of 6 asks for 15.
    const float speed = nextObjectiveWidth * ENDLEVEL_SPEED_MULTIPLIER + m_MoveForward->CurrentForwardSpeed();
    m_MoveForward->SetForwardSpeedByAnim(speed, ENDLEVEL_SPEED_TRANSITION);
}

void CharacterModel::SizeObjectiveReached() {
    GameManager::Instance()->Win();
    // Set at once, without a tween: a quarter turn about the vertical axis, whatever the rotation
    // was before.
    Object().SetEulerAngles({0, 90, 0});
}

}  // namespace sablewing::QXJ
