#pragma once

#include <vector>

#include "core/save/BaseData.h"

namespace sablewing::QXJ {

/// Everything the game remembers between runs. The fields' names and order are the stored format.
class Data final : public Brackenmill::SaveSystem::LevelBasedData {
public:
    static constexpr int MAX_KEY_COUNT = 3;
    static constexpr int NO_PET = -1;

    /// The record that the game manager loaded. Throws before that.
    static Data& Current();

    void ListFields(Tarnwell::RecordFields& fields) override;

    /// Both keep the count within its limit, from 0 to `MAX_KEY_COUNT`.
    void AddKey(int addValue);
    void RemoveKey(int removeValue);

    /// The ring skin for the chest room to offer: the first locked one past the cursor, wrapping around. -1 for none.
    int GetLockedRingSkinID();
    void SetChestRoomRingSkinIndex(int currentIndex);

    int SizeObjectiveReached = -1;  ///< The tallest monument so far; -1 for none.
    int CurrentSkinCharacterID = 0;
    int CurrentSkinRingID = 0;
    int CurrentSkinPetID = NO_PET;
    int KeyCount = 0;
    int m_ChestRoomRingSkinIndex = 0;  ///< The chest room's cursor into the ring skins.
    bool KeyRecovered = false;         ///< The key of the current level was taken; only a win clears it.
    std::vector<bool> CharacterSkinsUnlocked;
    std::vector<bool> RingSkinsUnlocked;
    std::vector<bool> PetSkinsUnlocked;
    bool IsShopFirstAccess = true;
    bool CanShowQuizz = true;
    bool CanShowQuizzLater = false;  ///< The player put the questionnaire off.
    int InterViewedCount = 0;        ///< Interstitials shown while the questionnaire was allowed.
    int m_LeaderboardScore = 0;
    int m_LeaderboardRank = 94800;
    int m_LastSessionRankUp = 0;
    int m_LoseRankTreshold = 1000;
    int m_AdsInterSeenCount = 0;  ///< Unused; kept so that stored records keep their layout.
};

}  // namespace sablewing::QXJ
