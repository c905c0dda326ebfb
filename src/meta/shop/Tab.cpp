/*
 * Ties each kind of skin to its own unlock list and equipped id in the save record, and pairs that
 * list with the catalogue. Initialization turns the tab off and then evens out the two lengths, so
 * that one index fits both. Unlocks are written straight into the record, while the skins are held
 * here as a copy.
 */
#include "meta/shop/Tab.h"

#include "meta/screens/Feedback.h"
#include "run/flow/Data.h"
#include "run/flow/Library.h"
#include "run/skins/SkinAssets.h"

namespace sablewing::QXJ {
namespace {

Tab::SkinAssets Catalogue(SkinType type) {
    const Library& library = *Library::Instance();
    if (type == SkinType::Character) return {library.m_CharacterSkins.begin(), library.m_CharacterSkins.end()};
    if (type == SkinType::Ring) return {library.m_RingSkins.begin(), library.m_RingSkins.end()};
    return {library.m_PetSkins.begin(), library.m_PetSkins.end()};
}

}  // namespace

std::vector<bool>& UnlockedSkins(SkinType type) {
    Data& data = Data::Current();
    if (type == SkinType::Character) return data.CharacterSkinsUnlocked;
    return type == SkinType::Ring ? data.RingSkinsUnlocked : data.PetSkinsUnlocked;
}

int& EquippedSkin(SkinType type) {
    Data& data = Data::Current();
    if (type == SkinType::Character) return data.CurrentSkinCharacterID;
    return type == SkinType::Ring ? data.CurrentSkinRingID : data.CurrentSkinPetID;
}

void Tab::Describe(engine::TypeInfo<Tab>& type) {
    type.Field("m_SkinType", &Tab::m_SkinType);
    type.Field("m_ComingSoonSkin", &Tab::m_ComingSoonSkin);
    type.Field("m_VisualOff", &Tab::m_VisualOff);
    type.Field("m_VisualOn", &Tab::m_VisualOn);
    type.Field("m_Group", &Tab::m_Group);
    type.Operation("ButtonSelected", &Tab::ButtonSelected);
}

void Tab::Initialization() {
    ActiveVisual(false);
    InitializeData();
}

void Tab::ActiveVisual(bool active) {
    m_VisualOn->SetActive(active);
    m_VisualOff->SetActive(!active);
    if (m_Group) m_Group->SetActive(active);
}

void Tab::InitializeData() {
    SetUpData(UnlockedSkins(m_SkinType), Catalogue(m_SkinType));
}

// With an empty save and three catalogue skins the flags become true, false, false: the first is
// pushed while the list is still empty, which makes it the starting skin. The flags are a
// reference into the save record, the skins a copy.
void Tab::SetUpData(std::vector<bool>& skinsUnlocked, SkinAssets currentSkins) {
    while (skinsUnlocked.size() < currentSkins.size()) skinsUnlocked.push_back(skinsUnlocked.empty());
    // Can only lengthen, since the loop has made the flags at least as many. Five saved flags and
    // three skins give two placeholders.
    currentSkins.resize(skinsUnlocked.size(), m_ComingSoonSkin);
    m_SkinAssets = std::move(currentSkins);
}

void Tab::ButtonSelected() {
    Feedback::Click();
    OnButtonSelected.Raise(*this);
}

// Throws for an index beyond the saved list, which InitializeData must have extended first.
void Tab::UpdateSkinData(int index) {
    UnlockedSkins(m_SkinType).at(index) = true;
}

}  // namespace sablewing::QXJ
