#pragma once

#include "core/base/Singletons.h"
#include "run/flow/GameplayColors.h"
#include "run/flow/State.h"
#include "run/pet/PetSmoothFollow.h"

namespace sablewing::QXJ {

class InGamePetSkin;
class PetView;

/// The companion that runs beside the runner. It is in every level, and does nothing while no pet is equipped.
class PetModel final : public Tarnwell::Core::Singletons::SceneSingleton<PetModel> {
public:
    static void Describe(engine::TypeInfo<PetModel>& type);

    QXJ::InGamePetSkin& InGamePetSkin() const { return *m_InGamePetSkin; }

    /// It runs to the default anchor, and flies to the others.
    void SetTarget(FollowType type);
    void Run();
    void Fly();
    void Pool() { Fly(); }
    void Bumper() { Fly(); }
    void Win();
    void Lose();

    /// A locked pet is frozen.
    void SetLock(bool lock);
    void InitializeNeckColor(GameplayColors color);

    engine::Ref<PetView> m_PetView;
    engine::Ref<PetSmoothFollow> m_PetSmoothFollow;
    engine::Ref<QXJ::InGamePetSkin> m_InGamePetSkin;

private:
    void HandleCreate() override;
    void Update() override;

    void Initialization();
    void StateManager_UpdateStateChange(State state);

    bool m_Lock = true;
};

}  // namespace sablewing::QXJ
