/*
 * Extends the level bases with two more states, END_LEVEL and BOSS_FIGHT, and two more canvas
 * references. The game manager's new calls change the state and do no more, so a run still has to
 * finish through the inherited Win or Lose to be logged. The record adds no fields, and the data
 * manager narrows the types it returns.
 */
#pragma once

#include "meta/templates/LevelTemplate.h"

/// The bases of a runner: a level may pass through an end phase and a boss fight before its result.
namespace Tarnwell::Templates::Runner {

class BaseData_Runner : public Level::BaseData_Level {
protected:
    BaseData_Runner() = default;
};

class BaseDataManager_Runner : public Level::BaseDataManager_Level {
public:
    static engine::Ref<BaseDataManager_Runner> Instance() { return _Instance().As<BaseDataManager_Runner>(); }

    // Hides the base's Data, which is not virtual: CurrentLevel and NextLevel still go through
    // BaseData_Level. The cast throws std::bad_cast when the current record is not a runner
    // record.
    BaseData_Runner& Data() const { return dynamic_cast<BaseData_Runner&>(Core::BaseData::Instance()); }
};

class BaseGameManager_Runner : public Level::BaseGameManager_Level {
public:
    static void Describe(engine::TypeInfo<BaseGameManager_Runner>& type) {
        type.Base<BaseGameManager_Level>();
        type.Operation("EndLevel", &BaseGameManager_Runner::EndLevel);
        type.Operation("BossFight", &BaseGameManager_Runner::BossFight);
    }

    void InEndLevel() { ChangeState(Core::State::END_LEVEL); }
    void InBossFight() { ChangeState(Core::State::BOSS_FIGHT); }
    void EndLevel() { InEndLevel(); }
    void BossFight() { InBossFight(); }

protected:
    BaseGameManager_Runner() = default;
};

class BaseInterfaceManager_Runner : public Level::BaseInterfaceManager_Level {
public:
    static void Describe(engine::TypeInfo<BaseInterfaceManager_Runner>& type) {
        type.Base<BaseInterfaceManager_Level>();
        type.Field("m_CNV_ENDLEVEL", &BaseInterfaceManager_Runner::m_CNV_ENDLEVEL);
        type.Field("m_CNV_BOSSFIGHT", &BaseInterfaceManager_Runner::m_CNV_BOSSFIGHT);
    }

protected:
    engine::Ref<Core::BaseCanvas> m_CNV_ENDLEVEL;
    engine::Ref<Core::BaseCanvas> m_CNV_BOSSFIGHT;
};

}  // namespace Tarnwell::Templates::Runner
