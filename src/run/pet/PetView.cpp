/*
 * Drives the pet's animators and neck from what the model hands in, behind a lock of its own.
 * Initialization builds the pet and opens the lock if there is one; a win or a loss closes it, and
 * speeds and animations are then ignored until it is opened again.
 */
#include "run/pet/PetView.h"

#include "presentation/widgets/AnimatorGroup.h"
#include "run/character/SmoothDamper.h"
#include "run/flow/Library.h"
#include "run/pet/PetNeckController.h"
#include "run/skins/PetSkin.h"

namespace sablewing::QXJ {

void PetView::Initialization(InGamePetSkin& skin) {
    skin.InitializePetSkin(Library::Instance()->GetLoadedPetSkin());
    // Read only after the skin has rebuilt the pet, as the components below must come from the new
    // copy.
    const auto pet = skin.PetObject();
    m_Lock = !pet;
    if (!pet) return;
    m_AnimatorGroup = pet->GetComponent<AnimatorGroup>();
    m_PetNeckController = pet->GetComponent<PetNeckController>();
}

void PetView::InitializeNeckColor(GameplayColors color) {
    if (m_PetNeckController) m_PetNeckController->InitializeRingsColor(color);
}

void PetView::ManualUpdate(float speed) {
    if (!m_Lock) m_AnimatorGroup->SetFloat(SPEED_ID, speed);
}

void PetView::LateUpdate() {
    // Also while locked: after a win or a loss the body still drifts to its anchor, and the neck must stay on it.
    if (m_PetNeckController) m_PetNeckController->BodySmoother().ManualUpdate();
}

void PetView::SetActiveAnimation(PetAnimationType type) {
    if (m_Lock) return;
    switch (type) {
        case PetAnimationType::Move:
            return Fly(false);
        case PetAnimationType::Fly:
            return Fly(true);
        case PetAnimationType::Win:
            return Win();
        case PetAnimationType::Lose:
            return Lose();
    }
}

void PetView::Fly(bool fly) {
    m_AnimatorGroup->SetBool(FLY_ID, fly);
}

void PetView::Win() {
    m_Lock = true;
    // Written straight to the animators: ManualUpdate passes on no speeds once locked, so the last
    // running speed would otherwise stay.
    m_AnimatorGroup->SetFloat(SPEED_ID, 0);
}

void PetView::Lose() {
    m_Lock = true;
    m_AnimatorGroup->SetTrigger(LOSE_ID);
}

}  // namespace sablewing::QXJ
