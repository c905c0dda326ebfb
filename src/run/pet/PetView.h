#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "run/flow/GameplayColors.h"

class AnimatorGroup;

namespace sablewing::QXJ {

class InGamePetSkin;
class PetNeckController;

enum class PetAnimationType { Move, Fly, Win, Lose };

/// Builds the equipped pet, and drives its animators and its neck.
class PetView final : public engine::Component {
public:
    static constexpr std::string_view ANIMATOR_WIN_TRIGGER_ID = "Win";
    static constexpr std::string_view ANIMATOR_LOSE_TRIGGER_ID = "Lose";
    static constexpr std::string_view ANIMATOR_FLY_BOOL_ID = "Fly";
    static constexpr std::string_view ANIMATOR_SPEED_FLOAT_ID = "Speed";
    static constexpr int WIN_ID = engine::Animator::Id(ANIMATOR_WIN_TRIGGER_ID);
    static constexpr int LOSE_ID = engine::Animator::Id(ANIMATOR_LOSE_TRIGGER_ID);
    static constexpr int FLY_ID = engine::Animator::Id(ANIMATOR_FLY_BOOL_ID);
    static constexpr int SPEED_ID = engine::Animator::Id(ANIMATOR_SPEED_FLOAT_ID);

    void Initialization(InGamePetSkin& skin);
    void InitializeNeckColor(GameplayColors color);
    void SetLock(bool lock) { m_Lock = lock; }

    /// `speed` is a share of the full running speed.
    void ManualUpdate(float speed);
    /// Ignored while locked. A win and a loss lock the view.
    void SetActiveAnimation(PetAnimationType type);

private:
    void LateUpdate() override;

    void Fly(bool fly);
    /// The pet only stands still: the cheering is left to the runner.
    void Win();
    void Lose();

    bool m_Lock = true;
    engine::Ref<AnimatorGroup> m_AnimatorGroup;
    engine::Ref<PetNeckController> m_PetNeckController;
};

}  // namespace sablewing::QXJ
