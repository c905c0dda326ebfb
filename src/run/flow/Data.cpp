/*
 * Gives the stored record its field list and keeps the rules for keys and for the chest room's
 * ring skin. The cursor that SetChestRoomRingSkinIndex leaves is where the next
 * GetLockedRingSkinID starts looking.
 */
#include "run/flow/Data.h"

#include "core/save/Record.h"
#include "run/flow/DataLimits.h"

namespace sablewing::QXJ {

// A record of another type makes the reference cast throw std::bad_cast.
Data& Data::Current() {
    return dynamic_cast<Data&>(Instance());
}

void Data::ListFields(Tarnwell::RecordFields& fields) {
    LevelBasedData::ListFields(fields);
    fields.Field("SizeObjectiveReached", SizeObjectiveReached);
    fields.Field("CurrentSkinCharacterID", CurrentSkinCharacterID);
    fields.Field("CurrentSkinRingID", CurrentSkinRingID);
    fields.Field("CurrentSkinPetID", CurrentSkinPetID);
    fields.Field("KeyCount", KeyCount);
    fields.Field("m_ChestRoomRingSkinIndex", m_ChestRoomRingSkinIndex);
    fields.Field("KeyRecovered", KeyRecovered);
    fields.Field("CharacterSkinsUnlocked", CharacterSkinsUnlocked);
    fields.Field("RingSkinsUnlocked", RingSkinsUnlocked);
    fields.Field("PetSkinsUnlocked", PetSkinsUnlocked);
    fields.Field("IsShopFirstAccess", IsShopFirstAccess);
    fields.Field("CanShowQuizz", CanShowQuizz);
    fields.Field("CanShowQuizzLater", CanShowQuizzLater);
    fields.Field("InterViewedCount", InterViewedCount);
    fields.Field("m_LeaderboardScore", m_LeaderboardScore);
    fields.Field("m_LeaderboardRank", m_LeaderboardRank);
    fields.Field("m_LastSessionRankUp", m_LastSessionRankUp);
    fields.Field("m_LoseRankTreshold", m_LoseRankTreshold);
    fields.Field("m_AdsInterSeenCount", m_AdsInterSeenCount);
}

// With 2 keys, adding 5 leaves 3.
void Data::AddKey(int addValue) {
    KeyCount = LimitOf(&Data::KeyCount).Clamp(static_cast<long long>(KeyCount) + addValue);
}

void Data::RemoveKey(int removeValue) {
    KeyCount = LimitOf(&Data::KeyCount).Clamp(static_cast<long long>(KeyCount) - removeValue);
}

// With only skins 1 and 3 of four locked, a cursor at 1 gives 3. A cursor at 3 finds nothing
// further, is itself reset to 0, and the answer is 1. The call can therefore change the record.
int Data::GetLockedRingSkinID() {
    const auto firstLockedAfter = [this](int cursor) {
        for (int i = 0; i < std::ssize(RingSkinsUnlocked); ++i) {
            if (i > cursor && !RingSkinsUnlocked[i]) return i;
        }
        return -1;
    };
    // Asked from -1 so that index 0 counts too.
    if (firstLockedAfter(-1) < 0) return -1;
    if (firstLockedAfter(m_ChestRoomRingSkinIndex) < 0) m_ChestRoomRingSkinIndex = 0;
    return firstLockedAfter(m_ChestRoomRingSkinIndex);
}

void Data::SetChestRoomRingSkinIndex(int currentIndex) {
    // The last index goes back to 0: of six skins, 4 is kept and 5 becomes 0.
    m_ChestRoomRingSkinIndex = currentIndex < std::ssize(RingSkinsUnlocked) - 1 ? currentIndex : 0;
}

}  // namespace sablewing::QXJ
