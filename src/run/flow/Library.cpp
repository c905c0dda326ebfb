/*
 * Answers questions about the game's tuning values, colours, materials, skins and levels from
 * fields filled by content. Lookups by colour and by skin id go through two helpers that allow for
 * values outside their tables. Some answers also depend on the moment: fever mode overrides
 * materials, a bonus level or a remote setting picks the objectives, and the save record supplies
 * the chosen skins and the key count.
 */
#include "run/flow/Library.h"

#include "engine/render/Material.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/fever/FeverMode.h"
#include "run/flow/Data.h"
#include "run/flow/RemoteManager.h"
#include "run/level/LevelManager.h"
#include "run/skins/SkinAssets.h"
#include "services/analytics/RemoteSettings.h"

namespace sablewing::QXJ {

using engine::Color;
using engine::Material;

namespace {

template <class T>
std::optional<T> Find(const PerColor<T>& table, GameplayColors color) {
    // A colour outside the enum gives nullopt instead of reading past the table. With three
    // entries, 3 is refused, and so is a negative value, which turns into a huge index.
    return IndexOf(color) < table.size() ? std::optional(table[IndexOf(color)]) : std::nullopt;
}

/// Saved ids may come from a version of the game with other catalogues.
template <class Skin>
const Skin& EntryOrFirst(const std::vector<std::shared_ptr<Skin>>& catalogue, int id) {
    // With six skins, both -1 and 6 give the first one. An empty catalogue makes at() throw.
    return *catalogue.at(id >= 0 && id < std::ssize(catalogue) ? id : 0);
}

}  // namespace

void ColorPair::Describe(engine::TypeInfo<ColorPair>& type) {
    type.Field("Color1", &ColorPair::Color1);
    type.Field("Color2", &ColorPair::Color2);
}

// The strings are the names that content uses. Changing one, even its spelling, means changing the
// content with it.
void Library::Describe(engine::TypeInfo<Library>& type) {
    type.Field("m_PlayerForwardSpeed", &Library::m_PlayerForwardSpeed);
    type.Field("m_ForwardSpeedMultiplicator", &Library::m_ForwardSpeedMultiplicator);
    type.Field("m_MagnetizedSpeed", &Library::m_MagnetizedSpeed);
    type.Field("m_InterfaceWinAppearDelay", &Library::m_InterfaceWinAppearDelay);
    type.Field("m_ObjectivesProgression", &Library::m_ObjectivesProgression);
    type.Field("m_ObjectivesProgressionImproved", &Library::m_ObjectivesProgressionImproved);
    type.Field("m_ObjectivesBonusProgression", &Library::m_ObjectivesBonusProgression);
    type.Field("GeneralMaterial", &Library::GeneralMaterial);
    type.Field("m_GameplayMaterials", &Library::m_GameplayMaterials);
    type.Field("m_GameplayColors", &Library::m_GameplayColors);
    type.Field("m_OutlinePlusOneColors", &Library::m_OutlinePlusOneColors);
    type.Field("m_SecondGameplayColors", &Library::m_SecondGameplayColors);
    type.Field("DarkMaterial", &Library::DarkMaterial);
    type.Field("GoldenDiamondMaterial", &Library::GoldenDiamondMaterial);
    type.Field("m_FeverMaterial", &Library::m_FeverMaterial);
    type.Field("m_CharacterSkins", &Library::m_CharacterSkins);
    type.Field("m_RingSkins", &Library::m_RingSkins);
    type.Field("m_PetSkins", &Library::m_PetSkins);
    type.Field("m_MexicanWaveDelay", &Library::m_MexicanWaveDelay);
    type.Field("m_StartMexicanWaveDalay", &Library::m_StartMexicanWaveDalay);
    type.Field("m_LevelBeforeFirstAd", &Library::m_LevelBeforeFirstAd);
    type.Field("m_ShowAdsDelay", &Library::m_ShowAdsDelay);
    type.Field("m_AdAfterNextButton", &Library::m_AdAfterNextButton);
    type.Field("m_ShopCoinsRewarded", &Library::m_ShopCoinsRewarded);
    type.Field("m_ShopCharacterSkinPrices", &Library::m_ShopCharacterSkinPrices);
    type.Field("m_ShopPetSkinPrices", &Library::m_ShopPetSkinPrices);
    type.Field("m_KeyCountMax", &Library::m_KeyCountMax);
    type.Field("m_Levels", &Library::m_Levels);
    type.Field("m_LevelsWithPoolRemote", &Library::m_LevelsWithPoolRemote);
    type.Field("m_TutorialLevels", &Library::m_TutorialLevels);
    type.Field("m_BonusLevelStackCurrencyToEarn", &Library::m_BonusLevelStackCurrencyToEarn);
    type.Field("m_BonusLevelIndex", &Library::m_BonusLevelIndex);
}

float Library::CalculPlayerHeight(int ringCount) {
    return GetOneDecimal(ringCount * RING_HEIGHT + PLAYER_HEIGHT);
}

// Needs a neck controller in the scene, as it reads the live ring count.
float Library::GetPlayerHeight() {
    return CalculPlayerHeight(CharacterNeckController::Instance()->RingCount());
}

// For 1.26 the product 12.6 rounds to 13, which gives 1.3.
float Library::GetOneDecimal(float value) {
    return engine::RoundToInt(value * 10) * 0.1f;
}

// During fever the colour does not matter: everything that asks gets the fever material. Without a
// character the table is used directly, and an unknown colour gives null.
std::shared_ptr<Material> Library::GetMaterialByGameplayColor(GameplayColors color) const {
    const auto character = CharacterModel::Instance();
    if (character && character->InFeverMode()) return character->FeverMode().FeverMaterial();
    return Find(m_GameplayMaterials, color).value_or(nullptr);
}

// Unlike the lookup it calls, this one needs a character in the scene.
std::shared_ptr<Material> Library::GetMaterialByCharacterColor() const {
    return GetMaterialByGameplayColor(CharacterModel::Instance()->Color());
}

// An unknown colour comes out transparent, so callers get no sign of it other than that.
Color Library::GetColorByGameplayColor(GameplayColors gameplayColor, const PerColor<Color>& colors) {
    return Find(colors, gameplayColor).value_or(engine::TRANSPARENT);
}

Color Library::GetMainColorByGameplayColor(GameplayColors color) const {
    return GetColorByGameplayColor(color, m_GameplayColors);
}

Color Library::GetMainColorByCharacterColor() const {
    return GetMainColorByGameplayColor(CharacterModel::Instance()->Color());
}

Color Library::GetOutlineColorByGameplayColor(GameplayColors color) const {
    return GetColorByGameplayColor(color, m_OutlinePlusOneColors);
}

// Here an unknown colour gives an empty optional, which the caller has to check; there is no
// fallback pair.
std::optional<ColorPair> Library::GetColorPairByGameplayColor(GameplayColors gameplayColor) const {
    return GetColorPairByGameplayColor(gameplayColor, m_SecondGameplayColors);
}

std::optional<ColorPair> Library::GetColorPairByGameplayColor(GameplayColors gameplayColor,
                                                              const PerColor<ColorPair>& pairs) {
    return Find(pairs, gameplayColor);
}

// Rings have no price list and always give 0. Types other than Ring and Pet use the character
// prices. An index past the end also gives 0: with four prices, index 3 is the last one that has
// its own.
int Library::GetSkinPrice(SkinType skinType, int index) const {
    if (skinType == SkinType::Ring) return 0;
    const auto& prices = skinType == SkinType::Pet ? m_ShopPetSkinPrices : m_ShopCharacterSkinPrices;
    return index < std::ssize(prices) ? prices.at(index) : 0;
}

const std::vector<int>& Library::GetObjectivesProgression() const {
    // Checked first, so a bonus level keeps its own objectives whatever the remote setting says.
    if (LevelManager::InBonusLevel(false)) return m_ObjectivesBonusProgression;
    const bool improved =
        Tarnwell::MobileToolkit::Analytics::RemoteSettings::GetBool(REMOTE_SETTINGS_OBJECTIVE_PROGRESSION_NAME);
    return improved ? m_ObjectivesProgressionImproved : m_ObjectivesProgression;
}

// Returns the member itself, so a caller that changes the list changes the library. The pool is
// chosen again at each call, so the answer can differ between calls.
Library::Templates& Library::GetLevels() {
    return RemoteManager::CanChangePool() ? m_LevelsWithPoolRemote : m_Levels;
}

bool Library::CanShowChestRoom() const {
    // The match must be exact. The record holds at most Data::MAX_KEY_COUNT keys, which is 3, so
    // an m_KeyCountMax of 4 would never be reached.
    return Data::Current().KeyCount == m_KeyCountMax;
}

// The id comes back as saved and may lie outside the catalogue. GetCharacterSkin accepts it all
// the same, but indexing the catalogue directly needs a check.
int Library::GetLoadedCharacterSkinID() const {
    return Data::Current().CurrentSkinCharacterID;
}

int Library::GetLoadedRingSkinID() const {
    return Data::Current().CurrentSkinRingID;
}

int Library::GetLoadedPetSkinID() const {
    return Data::Current().CurrentSkinPetID;
}

const CharacterSkinAsset& Library::GetCharacterSkin(int id) const {
    return EntryOrFirst(m_CharacterSkins, id);
}

const RingSkinAsset& Library::GetRingSkin(int id) const {
    return EntryOrFirst(m_RingSkins, id);
}

// Data::NO_PET is -1 and would give the first pet here, so a caller has to rule it out before
// asking.
const PetSkinAsset& Library::GetPetSkin(int id) const {
    return EntryOrFirst(m_PetSkins, id);
}

}  // namespace sablewing::QXJ
