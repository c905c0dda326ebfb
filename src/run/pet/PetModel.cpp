/*
 * Gates the pet behind a lock and turns changes of game state into calls on the view and the
 * follower. With no pet equipped the model stays locked, so speeds and follow targets stop here;
 * wins and losses are passed on regardless and rely on the view's own lock. Entering the skin
 * state locks both, and coming back from it to the menu builds the pet anew.
 */
#include "run/pet/PetModel.h"

#include "run/character/CharacterModel.h"
#include "run/flow/Data.h"
#include "run/flow/Library.h"
#include "run/flow/StateManager.h"
#include "run/pet/PetView.h"
#include "run/skins/PetSkin.h"

namespace sablewing::QXJ {

void PetModel::Describe(engine::TypeInfo<PetModel>& type) {
    type.Field("m_PetView", &PetModel::m_PetView);
    type.Field("m_PetSmoothFollow", &PetModel::m_PetSmoothFollow);
    type.Field("m_InGamePetSkin", &PetModel::m_InGamePetSkin);
}

void PetModel::HandleCreate() {
    Initialization();
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &PetModel::StateManager_UpdateStateChange);
}

void PetModel::Initialization() {
    m_Lock = Library::Instance()->GetLoadedPetSkinID() == Data::NO_PET;
    // Without a pet the view is not touched and keeps the lock it has, which starts out true.
    if (!m_Lock) m_PetView->Initialization(*m_InGamePetSkin);
}

void PetModel::StateManager_UpdateStateChange(State state) {
    if (state == State::MENU && StateManager::Instance()->previousState == State::SKIN) Initialization();
    if (state == State::WIN) Win();
    if (state == State::LOSE) Lose();
    if (state == State::SKIN) SetLock(true);
}

void PetModel::Update() {
    if (!m_Lock) m_PetView->ManualUpdate(CharacterModel::Instance()->ForwardSpeed());
}

void PetModel::SetTarget(FollowType type) {
    // Leaving before the follower is told keeps its old target too, not only the old animation.
    if (m_Lock) return;
    m_PetSmoothFollow->SetTarget(type);
    type == FollowType::Default ? Run() : Fly();
}

void PetModel::Run() {
    m_PetView->SetActiveAnimation(PetAnimationType::Move);
}

void PetModel::Fly() {
    m_PetView->SetActiveAnimation(PetAnimationType::Fly);
}

void PetModel::Win() {
    m_PetView->SetActiveAnimation(PetAnimationType::Win);
}

void PetModel::Lose() {
    m_PetView->SetActiveAnimation(PetAnimationType::Lose);
}

void PetModel::SetLock(bool lock) {
    m_Lock = lock;
    m_PetView->SetLock(lock);
}

void PetModel::InitializeNeckColor(GameplayColors color) {
    m_PetView->InitializeNeckColor(color);
}

}  // namespace sablewing::QXJ
