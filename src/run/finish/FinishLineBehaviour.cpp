/*
 * Handles the two triggers of the finish. Contact with the first computes the leaderboard score
 * where one is due, celebrates, and raises OnFinishLineReached, from which the door requirements
 * begin to compare the neck with their need. Contact with the second turns the camera and hands
 * the runner over to the size comparison, once.
 */
#include "run/finish/FinishLineBehaviour.h"

#include "meta/leaderboard/LeaderboardManager.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterModel.h"
#include "run/elements/PhysicTrigger.h"
#include "run/finish/SizeComparer.h"
#include "run/flow/Data.h"
#include "run/flow/Library.h"
#include "run/flow/RemoteManager.h"
#include "run/flow/VibrationManager.h"

namespace sablewing::QXJ {

void FinishLineBehaviour::Describe(engine::TypeInfo<FinishLineBehaviour>& type) {
    type.Field("FX_Confettis", &FinishLineBehaviour::FX_Confettis);
    type.Field("m_StartEndLevelTrigger", &FinishLineBehaviour::m_StartEndLevelTrigger);
    type.Field("m_FinishEndLevelTrigger", &FinishLineBehaviour::m_FinishEndLevelTrigger);
    type.Field("m_SizeComparer", &FinishLineBehaviour::m_SizeComparer);
}

void FinishLineBehaviour::HandleCreate() {
    m_StartEndLevelTrigger->TriggerEnter.Subscribe(this, &FinishLineBehaviour::FinishLineReached);
    m_FinishEndLevelTrigger->TriggerEnter.Subscribe(this, &FinishLineBehaviour::EndLevel);
}

void FinishLineBehaviour::FinishLineReached() {
    // The stored level counts from 0, hence the 1 added, in a wider type so that it can't
    // overflow. With m_BonusLevelIndex at 5, stored level 4 gives 5 % 5 = 0 and computes no score,
    // while level 3 does. The index must not be 0, as it divides.
    if (RemoteManager::CanShowLeaderboard() &&
        (Data::Current().level + 1LL) % Library::Instance()->m_BonusLevelIndex != 0) {
        Tarnwell::Leaderboard::LeaderboardManager::Instance()->ComputeScore();
    }
    VibrationManager::Instance()->Vibration(HapticType::Success);
    FX_Confettis->SetActive(true);
    OnFinishLineReached.Raise();
}

void FinishLineBehaviour::EndLevel() {
    // A second contact would multiply the rings again.
    m_FinishEndLevelTrigger->TriggerEnter.Unsubscribe(this, &FinishLineBehaviour::EndLevel);
    CameraManager::Instance()->TriggerEndLevelCamera();
    CharacterModel::Instance()->FinishLineReached(*m_SizeComparer);
}

}  // namespace sablewing::QXJ
