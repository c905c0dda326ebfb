// The runner off the ground: bumper jumps, and the tumble into a hole.

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "presentation/audio/AudioManager.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterView.h"
#include "run/character/MoveForward.h"
#include "run/character/MoveLateral.h"
#include "run/elements/BumperBehaviour.h"
#include "run/elements/ShadowBehaviour.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/GameManager.h"
#include "run/flow/VibrationManager.h"
#include "run/pet/PetModel.h"

namespace sablewing::QXJ {

namespace tween = engine::tween;
using engine::Ref;
using engine::Vec3;
using Tarnwell::Audio::AudioManager;

namespace {

constexpr float JUMP_SOUND_TIME = 0.2f;  ///< Seconds at full volume, and again of fading.
constexpr float SINK_DEPTH = 100;
constexpr float SLOWEST_JUMP = 1;  ///< Units a second, so that a jump from a standstill still lands.

}  // namespace

void CharacterModel::Bump(const engine::SceneObject& endBumpPosition) {
    m_InBumper = true;
    // The routine last started by a landing may still be waiting; it would put the body smoother
    // back in the middle of this jump.
    StopRoutine(m_JumpDelayRoutine);
    ActiveNeckSmoother();

    const Vec3 target = endBumpPosition.Position();
    // At a forward speed of 10 and a multiplier of 2, a target 30 units away is reached in 30 / 20
    // = 1.5 seconds. At a standstill the product is 0, and the lower bound keeps the next line
    // from dividing by it.
    const float speed = std::max(m_MoveForward->CurrentForwardSpeed() * m_BumperJumpSpeedMultiplicator, SLOWEST_JUMP);
    const float duration = glm::distance(Object().Position(), target) / speed;
    DoJump(
        target, m_BumperJumpHeight, duration, [this] { OnLandAfterBump(); }, true, false);

    VibrationManager::Instance()->Vibration(HapticType::MediumImpact);
    AudioManager::Play(AudioEvents::Bumper);
}

void CharacterModel::DoJump(Vec3 targetPosition, float jumpHeight, float jumpDuration,
                            std::function<void()> jumpFinished, bool enableMovementsAfterJump, bool isSuicide) {
    OnJumpStart(isSuicide);
    tween::Jump(Object(), targetPosition, jumpHeight, 1, jumpDuration)
        .Eased(engine::Ease::Linear)
        .WhenCompleted([this, enableMovementsAfterJump, jumpFinished = std::move(jumpFinished)] {
            if (enableMovementsAfterJump) OnJumpEnd();
            if (jumpFinished) jumpFinished();
        });
}

// Shared by both kinds of jump. The forward motion has to stop first, because from here on the
// tween moves the object.
void CharacterModel::OnJumpStart(bool isSuicide) {
    PetModel::Instance()->SetTarget(FollowType::Bumper);
    m_MoveForward->StopMove();
    m_ShadowBehaviour->ManageShadow(false);
    // The tumble ends here: it gets the fall animation, and neither the jump sound nor its timed
    // stop is started.
    if (isSuicide) return m_CharacterView->SetFallAnimation();

    m_CharacterView->SetJumpAnimation(true);
    AudioManager::Play(AudioEvents::Character_Jump, {.pitch = engine::Random().Range(0.9f, 1.1f)});
    Invoke("StopCharacterJumpSound", JUMP_SOUND_TIME, [this] { StopCharacterJumpSound(); });
}

void CharacterModel::StopCharacterJumpSound() {
    AudioManager::Stop(AudioEvents::Character_Jump, JUMP_SOUND_TIME);
}

void CharacterModel::OnJumpEnd() {
    PetModel::Instance()->SetTarget(FollowType::Default);
    m_MoveForward->ActiveMove();
    m_CharacterView->SetJumpAnimation(false);
    AudioManager::Play(AudioEvents::Character_Land);
    m_JumpDelayRoutine = StartRoutine(Co_ActiveBodySmoother());
    m_InBumper = false;
    m_ShadowBehaviour->ManageShadow(true);
}

engine::Routine CharacterModel::Co_ActiveBodySmoother() {
    co_await engine::Seconds(m_ActiveBodySmootherAfterJumpDelay);
    // While a zipline is held the body smoother must stay off, since GoToZipline has left the
    // rings to the head's chain.
    if (!m_CurrentZipline) ActiveBodySmoother();
}

void CharacterModel::OnLandAfterBump() {
    if (const auto bumper = CheckGround<BumperBehaviour>(m_BumperLayerMask)) {
        bumper->TriggerBumper(*this);
    } else {
        OnJumpEnd();
    }
}

std::vector<Ref<engine::Collider>> CharacterModel::CheckGround(engine::LayerMask layerMask) const {
    // The jump has just written its own x; the player's steering is what counts.
    Vec3 feet = Object().Position();
    feet.x = m_MoveLateral->TargetPosX();
    // The sphere is centred on the object's position, so it reaches one capsule radius to every
    // side and not only downwards.
    return engine::Physics::OverlapSphere(feet, m_CapsuleCollider->Radius(), layerMask);
}

// Null when nothing is under the feet. The templated CheckGround searches this one object only, so
// a component on a second overlapping collider goes unnoticed.
Ref<engine::SceneObject> CharacterModel::FirstGroundObject(engine::LayerMask layerMask) const {
    const auto ground = CheckGround(layerMask);
    return ground.empty() ? nullptr : &ground.front()->Object();
}

void CharacterModel::TriggerFall() {
    // The cause stays set once a loss has begun, so touching another hole during the tumble, or
    // after drowning, starts nothing new.
    if (m_InBumper || m_LoseCause != LoseCause::None) return;
    m_LoseCause = LoseCause::Hole;
    OnCharacterFall.Raise();
    ActiveFreeSmoother();
    JumpAction(m_TargetFalling->Position());
}

void CharacterModel::JumpAction(Vec3 target) {
    // OnJumpStart halts only the forward motion, so the sideways motion has to be ended here as
    // well.
    m_MoveLateral->StopMove();
    const float duration = glm::distance(Object().Position(), target) / m_SuicideJumpSpeed;
    DoJump(
        target, m_SuicideJumpHeight, duration, [this] { EndSuicide(); }, false, true);
    // The timer runs beside the jump and does not wait for its end. With the default speed of 10,
    // a target 5 units away is reached after 0.5 seconds, and the loss follows 2 seconds after the
    // start, while the runner is already sinking.
    StartRoutine(Co_TriggerFallLose());
}

void CharacterModel::EndSuicide() {
    // Sinks at the same speed as the tumble: 100 units at 10 units a second take 10 seconds.
    tween::MoveY(Object(), Object().Position().y - SINK_DEPTH, SINK_DEPTH / m_SuicideJumpSpeed);
}

engine::Routine CharacterModel::Co_TriggerFallLose() {
    co_await engine::Seconds(m_SuicideLoseDelay);
    GameManager::Instance()->Lose();
}

}  // namespace sablewing::QXJ
