/*
 * Changes the coin balance of the loaded record, reports each change, and decides when the record
 * is saved. Creation loads the record first, because the sound and haptics settings applied next
 * are read from it. A coin change updates the balance, raises its own event and then the general
 * one, and requests a save at the end of the frame.
 */
#include "meta/templates/BaseDataManager.h"

#include <algorithm>

#include "core/haptics/HapticsManager.h"
#include "engine/storage/Preferences.h"
#include "presentation/audio/AudioManager.h"
#include "run/flow/DataLimits.h"

namespace Tarnwell::Templates::Core {

using sablewing::QXJ::COIN_LIMIT;

void BaseDataManager::Describe(engine::TypeInfo<BaseDataManager>& type) {
    type.Operation("WinCoins", &BaseDataManager::GrantCoins);
    type.Operation("SpendCoins", &BaseDataManager::SpendCoins);
}

void BaseDataManager::HandleCreate() {
    LoadData();
    InitializeAudioAndHaptics();
}

void BaseDataManager::InitializeAudioAndHaptics() const {
    Audio::AudioManager::SetAudioEnabled(Data().Sounds);
    Haptics::HapticsManager::SetHapticsEnabled(Data().Haptics);
}

void BaseDataManager::HandlePause(bool paused) {
    if (paused) PrepareSaveAndStore();
}

void BaseDataManager::WinCoins(int value, std::optional<engine::Vec3> position) {
    // Summed as long long, since an int could overflow before Clamp sees the result.
    Data().Coins = COIN_LIMIT.Clamp(static_cast<long long>(Data().Coins) + value);
    OnCoinsEarned.Raise(value, position);
    OnCoinsChanged.Raise();
    RequestSave();
}

void BaseDataManager::SpendCoins(int value) {
    const long long left = static_cast<long long>(Data().Coins) - value;
    if (left < 0) {
        engine::log::Warning("[DataManager] Coins have been set to a negative value. Did you spend too many?");
    }
    // With 30 coins, spending 50 gives -20, which max turns into 0 before the clamp; OnCoinsSpent
    // still reports the full 50.
    Data().Coins = COIN_LIMIT.Clamp(std::max(left, 0LL));
    OnCoinsSpent.Raise(value);
    OnCoinsChanged.Raise();
    RequestSave();
}

void BaseDataManager::RequestSave() {
    if (!m_PendingSave.IsRunning()) m_PendingSave = StartRoutine(SaveAtEndOfFrame());
}

/// Coins are kept as soon as they change: a kill would lose them otherwise. Once a frame is enough.
engine::Routine BaseDataManager::SaveAtEndOfFrame() {
    co_await engine::EndOfFrame();
    PrepareSaveAndStore();
    engine::Prefs().Flush();
}

}  // namespace Tarnwell::Templates::Core
