#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/Singletons.h"
#include "run/flow/GameplayColors.h"
#include "run/flow/SkinType.h"

namespace engine {
class Material;
}

namespace sablewing::QXJ {

class CharacterSkinAsset;
class PetSkinAsset;
class RingSkinAsset;

/// Two further shades of a gameplay colour, for particles.
struct ColorPair {
    static void Describe(engine::TypeInfo<ColorPair>& type);

    engine::Color Color1;
    engine::Color Color2;
};

/// The game's tuning and catalogues, authored in templates/game/library.
class Library final : public Tarnwell::Core::Singletons::SceneSingleton<Library> {
public:
    using Templates = std::vector<engine::Ref<engine::SceneObject>>;

    static constexpr std::string_view SHOP_COINS_PREFIX = "<sprite name=“Coins”> ";
    static constexpr std::string_view REMOTE_SETTINGS_OBJECTIVE_PROGRESSION_NAME = "progression";
    static constexpr std::string_view CharacterTag = "Character";
    static constexpr float PLAYER_HEIGHT = 1.875f;  ///< Without rings.
    static constexpr float RING_HEIGHT = 0.125f;
    static constexpr float BONUS_OBJECTIVE_HEIGHT = 50;  ///< What lies beyond the last monument.
    static constexpr int MaxNeckCount = 60;              ///< The rings that a neck is built with.
    static constexpr int OverallMaxNeckCount = 1500;     ///< The most that it ever shows.

    static void Describe(engine::TypeInfo<Library>& type);

    /// To one decimal.
    static float CalculPlayerHeight(int ringCount);
    static float GetPlayerHeight();
    static float GetMaxPlayerHeightDuringLevel() { return CalculPlayerHeight(MaxNeckCount); }
    /// Halves go to the even neighbour.
    static float GetOneDecimal(float value);

    /// In fever, the fever material for every colour.
    std::shared_ptr<engine::Material> GetMaterialByGameplayColor(GameplayColors color) const;
    std::shared_ptr<engine::Material> GetMaterialByCharacterColor() const;
    /// Transparent for a value that is not a colour.
    static engine::Color GetColorByGameplayColor(GameplayColors gameplayColor, const PerColor<engine::Color>& colors);
    engine::Color GetMainColorByGameplayColor(GameplayColors color) const;
    engine::Color GetMainColorByCharacterColor() const;
    engine::Color GetOutlineColorByGameplayColor(GameplayColors color) const;
    std::optional<ColorPair> GetColorPairByGameplayColor(GameplayColors gameplayColor) const;
    static std::optional<ColorPair> GetColorPairByGameplayColor(GameplayColors gameplayColor,
                                                                const PerColor<ColorPair>& pairs);

    /// 0 past the end of the table, and for ring skins, which only come from chests.
    int GetSkinPrice(SkinType skinType, int index) const;
    /// For each monument, the level (from 1) at which a perfect run first passes it.
    const std::vector<int>& GetObjectivesProgression() const;
    Templates& GetLevels();
    bool CanShowChestRoom() const;

    int GetLoadedCharacterSkinID() const;
    int GetLoadedRingSkinID() const;
    int GetLoadedPetSkinID() const;
    /// An id that the catalogue lacks, the -1 of "no pet" among them, gives its first entry.
    const CharacterSkinAsset& GetCharacterSkin(int id) const;
    const RingSkinAsset& GetRingSkin(int id) const;
    const PetSkinAsset& GetPetSkin(int id) const;
    const CharacterSkinAsset& GetLoadedCharacterSkin() const { return GetCharacterSkin(GetLoadedCharacterSkinID()); }
    const RingSkinAsset& GetLoadedRingSkin() const { return GetRingSkin(GetLoadedRingSkinID()); }
    const PetSkinAsset& GetLoadedPetSkin() const { return GetPetSkin(GetLoadedPetSkinID()); }

    float m_PlayerForwardSpeed = 15;  ///< Units a second.
    float m_ForwardSpeedMultiplicator = 1;
    float m_MagnetizedSpeed = 20;         ///< Units a second, of a pick-up on its way to the magnet.
    float m_InterfaceWinAppearDelay = 0;  ///< Seconds.
    std::vector<int> m_ObjectivesProgression;
    std::vector<int> m_ObjectivesProgressionImproved;  ///< Used while the remote switch "progression" is on.
    std::vector<int> m_ObjectivesBonusProgression;

    std::shared_ptr<engine::Material> GeneralMaterial;  ///< Of the shop's previews.
    PerColor<std::shared_ptr<engine::Material>> m_GameplayMaterials;
    PerColor<engine::Color> m_GameplayColors;
    PerColor<engine::Color> m_OutlinePlusOneColors;
    PerColor<ColorPair> m_SecondGameplayColors;
    std::shared_ptr<engine::Material> DarkMaterial;  ///< Of locked previews.
    std::shared_ptr<engine::Material> GoldenDiamondMaterial;
    std::shared_ptr<engine::Material> m_FeverMaterial;

    std::vector<std::shared_ptr<CharacterSkinAsset>> m_CharacterSkins;
    std::vector<std::shared_ptr<RingSkinAsset>> m_RingSkins;
    std::vector<std::shared_ptr<PetSkinAsset>> m_PetSkins;

    float m_MexicanWaveDelay = 0.1f;        ///< Seconds from one ring of the neck to the next.
    float m_StartMexicanWaveDalay = 0.25f;  ///< Seconds for which a ring ignores further waves.

    int m_LevelBeforeFirstAd = 2;     ///< Counted from 0.
    float m_ShowAdsDelay = 0;         ///< Seconds from a win to its interstitial.
    bool m_AdAfterNextButton = true;  ///< The Next button asks for the interstitial, in place of the win.
    int m_ShopCoinsRewarded = 0;      ///< For the shop's video.
    std::vector<int> m_ShopCharacterSkinPrices;
    std::vector<int> m_ShopPetSkinPrices;
    int m_KeyCountMax = 0;  ///< Keys that open the chest room.

    Templates m_Levels;                ///< Hand-made; the levels after them are generated.
    Templates m_LevelsWithPoolRemote;  ///< Used while the remote switch "pool" is on.
    Templates m_TutorialLevels;
    int m_BonusLevelStackCurrencyToEarn = 50;  ///< Coins for each balloon.
    int m_BonusLevelIndex = 5;                 ///< Every so many levels the leaderboard sits one out.
};

}  // namespace sablewing::QXJ
