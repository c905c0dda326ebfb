/*
 * Extends the common neck with what the player's needs: one shared instance, extra follower
 * chains, vibration on ring requests and development keys. While the chains are built, the
 * runner's body stands at the front of the follower list just long enough for the head's smoother
 * to be filled with it, and is then taken out for the others.
 */
#include "run/character/CharacterNeckController.h"

#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "run/character/CharacterModel.h"
#include "run/character/Head.h"
#include "run/character/SmoothDamper.h"
#include "run/flow/VibrationManager.h"

namespace sablewing::QXJ {

namespace Input = engine::Input;

void CharacterNeckController::Describe(engine::TypeInfo<CharacterNeckController>& type) {
    type.Base<NeckController>();
    type.Field("m_HeadSmoother", &CharacterNeckController::m_HeadSmoother);
    type.Field("m_NeckSmoother", &CharacterNeckController::m_NeckSmoother);
    type.Field("m_FreeSmoother", &CharacterNeckController::m_FreeSmoother);
}

void CharacterNeckController::HandleCreate() {
    // A second controller destroys its own object and skips the base set-up, so the first one
    // stays the instance.
    if (s_Instance) return engine::Destroy(Object());
    s_Instance = this;
    NeckController::HandleCreate();
}

void CharacterNeckController::Update() {
    if (!engine::App().IsDevelopmentBuild()) return;
    const int count = Input::KeyHeld(engine::Key::LeftShift) ? 50 : 1;
    if (Input::KeyDown(engine::Key::A)) AddRingNeck(count, false);
    if (Input::KeyDown(engine::Key::F)) AddRingNeck(count, true);
    if (Input::KeyDown(engine::Key::R)) TryRemoveRingNeck(count, false);
}

void CharacterNeckController::InitializeLists(Followers& followers) {
    // The front position matters: InitializeSmoother later erases the first entry, and with the
    // body anywhere else a ring would be lost from the remaining chains.
    followers.emplace(followers.begin(), CharacterModel::Instance()->Object());
}

void CharacterNeckController::InitializeSmoother() {
    // The body follows only in the chain that hangs from the head. It leads all the others.
    m_HeadSmoother->Fill(m_TransformFollowers);
    m_TransformFollowers.erase(m_TransformFollowers.begin());

    NeckController::InitializeSmoother();
    m_FreeSmoother->Fill(m_TransformFollowers);
    m_NeckSmoother->Fill(m_TransformFollowers);
}

engine::Ref<CharacterHead> CharacterNeckController::CharacterHead() const {
    return m_Head.As<QXJ::CharacterHead>();
}

void CharacterNeckController::AddRingNeck(int count, bool force) {
    NeckController::AddRingNeck(count, force);
    VibrationManager::Instance()->Vibration(HapticType::MediumImpact);
}

bool CharacterNeckController::TryRemoveRingNeck(int count, bool byObstacle) {
    // Comes before the outcome is known, so a removal that is refused vibrates too.
    VibrationManager::Instance()->Vibration(HapticType::HeavyImpact);
    return NeckController::TryRemoveRingNeck(count, byObstacle);
}

void CharacterNeckController::StartZiplineMode() {
    m_Head->SetTarget(Top(), engine::Quat(), false, true, 0);
}

}  // namespace sablewing::QXJ
