#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Singletons.h"
#include "engine/scene/Layers.h"
#include "run/flow/GameplayColors.h"
#include "run/flow/State.h"

namespace engine {
class CapsuleCollider;
class Material;
}  // namespace engine

namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace sablewing::QXJ {

class CharacterController;
class CharacterHead;
class CharacterNeckController;
class CharacterView;
class FeverMode;
class InGameCharacterSkin;
class Magnet;
class MoveForward;
class MoveLateral;
class ShadowBehaviour;
class SizeComparer;
class SmoothDamper;
class Zipline;
struct RingNeckChange;

/// What has lost the level, if anything has.
enum class LoseCause { None, Hole, Pool };

/// The runner, as the elements of a level see it. Each level brings a fresh one.
class CharacterModel : public Tarnwell::Core::Singletons::SceneSingleton<CharacterModel> {
public:
    static constexpr float ENDLEVEL_SPEED_MULTIPLIER = 0.5f;  ///< Speed gained for each unit of a monument's width.
    static constexpr float ENDLEVEL_SPEED_TRANSITION = 3;     ///< Seconds.
    static constexpr int ANIMATION_RING_NECK_COUNT = 50;      ///< A neck this long no longer sways in the cheer.

    static inline engine::Event<const std::shared_ptr<engine::Material>&> OnChangeMaterial;
    static inline engine::Event<> OnCharacterFall;
    /// With the height to show to the player.
    static inline engine::Event<float> OnFinishLineRingsAdded;

    static void Describe(engine::TypeInfo<CharacterModel>& type);

    GameplayColors Color() const { return m_Color; }
    QXJ::CharacterNeckController& CharacterNeckController() const { return *m_CharacterNeckController; }
    QXJ::FeverMode& FeverMode() const { return *m_FeverMode; }
    bool InFeverMode() const;
    QXJ::MoveForward& MoveForward() const { return *m_MoveForward; }
    QXJ::InGameCharacterSkin& InGameCharacterSkin() const { return *m_InGameCharacterSkin; }
    /// The speed as a share of the target speed; 0 when not running.
    float ForwardSpeed() const { return m_ForwardSpeed; }
    /// Set before the loss is announced, so that the lose screen can say why.
    QXJ::LoseCause LoseCause() const { return m_LoseCause; }

    /// Gives body and rings the level's first colour.
    void InitializeNeckColor(GameplayColors startColor);
    /// An `initialization` plays no effect.
    void SetColor(GameplayColors color, bool initialization);

    void StartMove();
    void StopMove();
    void ActiveMove();

    void ActiveBodySmoother() { SelectSmoother(m_BodySmoother); }
    void ActiveFreeSmoother() { SelectSmoother(m_FreeSmoother); }
    void ActiveNeckSmoother() { SelectSmoother(m_NeckSmoother); }

    void Bump(const engine::SceneObject& endBumpPosition);
    /// Ignored during a bumper jump, and once the level is being lost.
    void TriggerFall();

    /// Hands the drags to the zipline, or takes them back.
    void ZiplineMode(bool enter, engine::Ref<Zipline> zipline);
    /// Hooks the head onto the anchor, or sets the runner down on it.
    void GoToZipline(bool enter, engine::SceneObject& anchor, float duration, std::function<void()> moveFinished);

    void GoToSwimmingPool(bool enter, float newPositionY, float duration);
    /// Loses the level, unless fever protects the runner. Returns whether it drowned.
    bool OnHeadIsInsideWater();

    /// Ends steering for the rest of the level.
    void FinishLineReached(engine::Ref<SizeComparer> sizeComparer);
    /// Multiplies the rings by the last door passed, and starts the height comparison.
    void AddFinishLineRings();
    void SetSpeedAccordingToNextObjectiveWidth(float nextObjectiveWidth);
    void SizeObjectiveReached();

    /// The colliders under the feet.
    std::vector<engine::Ref<engine::Collider>> CheckGround(engine::LayerMask layerMask) const;
    /// The `T` beside the first of them, if it has one.
    template <class T>
    engine::Ref<T> CheckGround(engine::LayerMask layerMask) const {
        const auto ground = FirstGroundObject(layerMask);
        return ground ? ground->GetComponent<T>() : nullptr;
    }

    GameplayColors m_Color = GameplayColors::Red;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_TakeDamageBumpFeedback;
    float m_BumperJumpHeight = 2;
    float m_BumperJumpSpeedMultiplicator = 2;         ///< Of the forward speed.
    float m_ActiveBodySmootherAfterJumpDelay = 0.5f;  ///< Seconds.
    engine::Ref<CharacterView> m_CharacterView;
    engine::Ref<CharacterController> m_CharacterController;
    engine::Ref<QXJ::CharacterNeckController> m_CharacterNeckController;
    engine::Ref<CharacterHead> characterHead;
    engine::Ref<engine::CapsuleCollider> m_CapsuleCollider;
    engine::Ref<QXJ::InGameCharacterSkin> m_InGameCharacterSkin;
    engine::Ref<QXJ::MoveForward> m_MoveForward;
    engine::Ref<MoveLateral> m_MoveLateral;
    engine::Ref<SmoothDamper> m_BodySmoother;  ///< Shapes the neck while running,
    engine::Ref<SmoothDamper> m_FreeSmoother;  ///< in a fall and past the finish line,
    engine::Ref<SmoothDamper> m_NeckSmoother;  ///< and in jumps, drowning and the cheer.
    engine::Ref<ShadowBehaviour> m_ShadowBehaviour;
    float m_SuicideJumpHeight = 8;  ///< Of the tumble into a hole.
    float m_SuicideJumpSpeed = 10;  ///< Units a second.
    engine::Ref<engine::SceneObject> m_TargetFalling;
    engine::LayerMask m_BumperLayerMask;
    float m_SuicideLoseDelay = 2;  ///< Seconds from the fall to the loss.
    engine::Ref<QXJ::FeverMode> m_FeverMode;
    engine::Ref<Magnet> m_Magnet;

protected:
    virtual void StateManager_UpdateStateChange(State state);

private:
    void HandleCreate() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void CharacterController_OnMove(engine::Vec2 delta);
    void OnColorChangerIsTrigger(GameplayColors color, bool inFeverMode);
    void CharacterNeckControllerOnRingCharacterNeckChanged(const RingNeckChange& change);
    void FeverMode_OnStart(bool start);
    void SelectSmoother(engine::Ref<SmoothDamper> active);

    // In CharacterJumps.cpp.
    void DoJump(engine::Vec3 targetPosition, float jumpHeight, float jumpDuration, std::function<void()> jumpFinished,
                bool enableMovementsAfterJump, bool isSuicide);
    void OnJumpStart(bool isSuicide);
    void OnJumpEnd();
    void OnLandAfterBump();
    void StopCharacterJumpSound();
    void JumpAction(engine::Vec3 target);
    void EndSuicide();
    engine::Routine Co_ActiveBodySmoother();
    engine::Routine Co_TriggerFallLose();
    engine::Ref<engine::SceneObject> FirstGroundObject(engine::LayerMask layerMask) const;

    engine::Ref<Zipline> m_CurrentZipline;
    engine::Ref<SizeComparer> m_SizeComparer;
    engine::RoutineHandle m_JumpDelayRoutine;
    bool m_InBumper = false;
    QXJ::LoseCause m_LoseCause = QXJ::LoseCause::None;  ///< It falls or drowns only once.
    float m_ForwardSpeed = 0;
};

}  // namespace sablewing::QXJ
