/*
 * Drives one cell of the shop's row: its look, its selection and what a press does to the preview.
 * ShopUI fills the cell through Initialization whenever a tab is shown. A press on an unlocked
 * cell dresses the preview and the runner and records the skin as equipped, while a locked one
 * only puts a dark silhouette on the preview. The cells share one event, through which a newly
 * selected cell makes the others let go.
 */
#include "meta/shop/SkinSelector.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/preview/ShopCharacterSkin.h"
#include "meta/preview/ShopPetSkin.h"
#include "meta/preview/SkinRecorderManager.h"
#include "meta/screens/Feedback.h"
#include "meta/shop/Tab.h"
#include "run/character/CharacterModel.h"
#include "run/pet/PetModel.h"
#include "run/skins/InGameCharacterSkin.h"

namespace sablewing::QXJ {

void SkinSelector::Describe(engine::TypeInfo<SkinSelector>& type) {
    type.Field("m_Button", &SkinSelector::m_Button);
    type.Field("m_LockedObject", &SkinSelector::m_LockedObject);
    type.Field("m_UnlockedObject", &SkinSelector::m_UnlockedObject);
    type.Field("m_SelectedObject", &SkinSelector::m_SelectedObject);
    type.Field("m_ComingSoonObject", &SkinSelector::m_ComingSoonObject);
    type.Field("m_LockText", &SkinSelector::m_LockText);
    type.Field("m_VisualSkin", &SkinSelector::m_VisualSkin);
    type.Operation("RealSelected", &SkinSelector::RealSelected);
    type.Operation("ButtonPress_Lock", &SkinSelector::ButtonPress_Lock);
    type.Operation("RandomUnlockPicked", &SkinSelector::RandomUnlockPicked);
}

void SkinSelector::HandleEnable() {
    OnButtonSelected.Subscribe(this, &SkinSelector::SkinSelector_OnButtonSelected);
}

void SkinSelector::HandleDisable() {
    OnButtonSelected.UnsubscribeAll(this);
}

void SkinSelector::SkinSelector_OnButtonSelected(SkinSelector& cell) {
    // The sender skips itself, and the exchange makes only the cell that was selected until now
    // redraw.
    if (&cell != this && std::exchange(m_IsSelected, false)) ActiveVisual();
}

void SkinSelector::Initialization(SkinType skinType, int skinIndex, std::shared_ptr<SkinAsset> skin, bool unlock,
                                  bool selected) {
    m_SkinType = skinType;
    m_SkinIndex = skinIndex;
    skinAsset = std::move(skin);
    m_IsUnlocked = unlock;
    m_IsSelected = selected;

    // Comes before ActiveVisual, which reads the flag that this sets.
    ComingSoon(skinAsset->m_ComingSoon);
    m_VisualSkin->SetSprite(skinAsset->m_ShopSprite);
    ActiveVisual();
    // The cell can be selected without being owned, as when ShopUI falls back to the first cell.
    // The preview then has to show its silhouette too.
    if (selected && !unlock && !m_IsComingSoon) FakeSelected();
}

void SkinSelector::ComingSoon(bool isComingSoon) {
    m_IsComingSoon = isComingSoon;
    m_Button->SetInteractable(!isComingSoon);
}

void SkinSelector::ActiveVisual() {
    // Of the next three objects exactly one is shown, with selection going before the locked
    // state. The coming-soon object is independent of them and can lie on top of any.
    m_UnlockedObject->SetActive(m_IsUnlocked && !m_IsSelected);
    m_LockedObject->SetActive(!m_IsUnlocked && !m_IsSelected);
    m_SelectedObject->SetActive(m_IsSelected);
    m_ComingSoonObject->SetActive(m_IsComingSoon);
    m_VisualSkin->Object().SetActive(m_IsUnlocked);
    m_LockText->SetActive(!m_IsUnlocked);
}

void SkinSelector::Selected() {
    // Set before the event is raised, so that this cell already stands as selected when the others
    // hear of it.
    m_IsSelected = true;
    ActiveVisual();
    OnButtonSelected.Raise(*this);
}

void SkinSelector::RealSelected() {
    if (!m_IsUnlocked) return FakeSelected();
    // A locked cell has left by now, so only an owned skin reaches the save data.
    ButtonPress_UnLock();
    Selected();
}

void SkinSelector::FakeSelected() {
    // Selects the cell without touching the equipped skin, so ShopUI can later put the preview
    // back to what is really worn.
    Selected();
    const auto stage = SkinRecorderManager::Instance();
    switch (m_SkinType) {
        case SkinType::Character:
            // The cast is to a reference, so an asset that does not match m_SkinType throws
            // instead of giving null. The same holds for the other kinds and for
            // ButtonPress_UnLock.
            stage->ShopCharacterSkin().InitializeCharacterSkinWithDarkMaterial(
                dynamic_cast<CharacterSkinAsset&>(*skinAsset));
            break;
        case SkinType::Ring:
            stage->ShopCharacterSkin().InitializeRingSkinWithDarkMaterial(dynamic_cast<RingSkinAsset&>(*skinAsset));
            break;
        case SkinType::Pet:
            stage->ShopPetSkin().InitializePetSkinWithDarkMaterial(dynamic_cast<PetSkinAsset&>(*skinAsset));
            break;
    }
    Feedback::Click(engine::HapticType::RigidImpact);
}

/// Between two levels there is no runner; the next one dresses from the save record.
void SkinSelector::ButtonPress_UnLock() {
    const auto stage = SkinRecorderManager::Instance();
    const auto runner = CharacterModel::Instance();
    switch (m_SkinType) {
        case SkinType::Character: {
            const auto& body = dynamic_cast<CharacterSkinAsset&>(*skinAsset);
            stage->ShopCharacterSkin().InitializeCharacterSkin(body);
            if (runner) runner->InGameCharacterSkin().InitializeCharacterSkin(body);
            break;
        }
        case SkinType::Ring: {
            const auto& rings = dynamic_cast<RingSkinAsset&>(*skinAsset);
            stage->ShopCharacterSkin().InitializeRingSkin(rings);
            if (runner) runner->InGameCharacterSkin().InitializeRingSkin(rings);
            break;
        }
        case SkinType::Pet: {
            const auto& pet = dynamic_cast<PetSkinAsset&>(*skinAsset);
            stage->ShopPetSkin().InitializePetSkin(pet);
            // The pet in the level has an instance of its own, which may be missing just as the
            // runner may.
            if (const auto companion = PetModel::Instance()) companion->InGamePetSkin().InitializePetSkin(pet);
            break;
        }
    }
    // Writes through a reference into the save data, whether or not a runner was there to dress.
    // ShopUI reads the same entry to choose the selected cell and to restore the preview.
    EquippedSkin(m_SkinType) = m_SkinIndex;
    Feedback::Click();
}

}  // namespace sablewing::QXJ
