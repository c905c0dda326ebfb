/*
 * Pays coins and keeps the counter in step with the balance. A payout with sprites is launched
 * whole and then landed share by share, while one without sprites is gained in a single step. The
 * label is not touched by either path: it follows the change event of `Coins`.
 */
#include "meta/currency/CoinManager.h"

#include "meta/screens/Feedback.h"
#include "presentation/widgets/CountingText.h"
#include "run/flow/Coins.h"
#include "run/flow/Data.h"
#include "run/flow/GameManager.h"

namespace sablewing::QXJ {

void CoinManager::Describe(engine::TypeInfo<CoinManager>& type) {
    type.Base<Currency>();
    type.Field("m_SpawnCoinsCount", &CoinManager::m_SpawnCoinsCount);
}

void CoinManager::Start() {
    // Connects the landing of sprites; without this call launched coins would never be landed.
    Currency::Start();
    Coins::onChanged.Subscribe(this, &CoinManager::ShowBalance);
    m_CurrentMoney = Data::Current().coins;
    // Set directly, so the counter does not count up from zero when the scene starts.
    m_CountingMoney->SetValue(m_CurrentMoney);
}

void CoinManager::ShowBalance() {
    m_CurrentMoney = Data::Current().coins;
    CountTo(m_CurrentMoney);
    BumpAnimation();
}

void CoinManager::InstantiateCurrency(int amount, SpawnCoinType spawnType, bool bigGain,
                                      std::optional<engine::Vec3> worldPosition) {
    if (bigGain) Feedback::Play(AudioEvents::Gift);
    EarnCoins(amount, spawnType, worldPosition);
}

void CoinManager::EarnCoins(double value, SpawnCoinType spawnType, std::optional<engine::Vec3> worldPosition) {
    const auto size = static_cast<std::size_t>(spawnType);
    const int spriteCount = size < SIZE_COUNT ? m_SpawnCoinsCount[size] : 0;
    if (spriteCount > 0) {
        // The launch comes before the sprites exist, so no share can land ahead of it.
        Coins::Launch(engine::ToInt(value));
        Spawn(spriteCount, value, worldPosition);
    } else {
        Coins::Gain(engine::ToInt(value));
        // No sprite will report the end here, so it is raised by hand for those who wait for it.
        OnAllSpritesReachedDestination.Raise();
    }
    KeepCoins();
}

void CoinManager::SpriteBurstSpawner_OnSpriteReachedDestination(double share) {
    Coins::Land(engine::ToInt(share));
    KeepCoins();
}

/// Coins paid between levels are saved as soon as they are sent, since a kill before the next level's end would lose
/// them. Those of a run are saved with its end, as the rest of the run is.
void CoinManager::KeepCoins() {
    const auto game = GameManager::Instance();
    if (game && game->GetState() != State::INGAME) game->RequestSave();
}

// The limits are 0, 1/3, 2/3 and 1. Of five objectives, index 1 is at 0.25 and gives `Medium`,
// index 2 at 0.5 gives `Big`, and index 3 at 0.75 gives `Huge`. A single objective yields 0/0,
// which fails each comparison and ends at `Huge`.
CoinManager::SpawnCoinType CoinManager::GetSpawnCoinTypeWithObjectiveIndex(int index, int maxIndex) {
    const float progress = static_cast<float>(index) / static_cast<float>(maxIndex - 1);
    float threshold = 0;
    for (std::size_t size = 0; size < SIZE_COUNT; ++size) {
        if (progress <= threshold) return static_cast<SpawnCoinType>(size);
        threshold += 1.0f / (SIZE_COUNT - 1);
    }
    return SpawnCoinType::Huge;
}

}  // namespace sablewing::QXJ
