#pragma once

#include <array>

#include "meta/currency/Currency.h"

namespace sablewing::QXJ {

/// The coin counter. It follows every change of the balance, and pays out in bursts.
class CoinManager final : public Currency {
public:
    enum class SpawnCoinType { Small, Medium, Big, Huge };

    static void Describe(engine::TypeInfo<CoinManager>& type);

    /// `worldPosition` is a point of the interface. A big gain comes with a jingle.
    void InstantiateCurrency(int amount, SpawnCoinType spawnType, bool bigGain,
                             std::optional<engine::Vec3> worldPosition = {});
    /// A size without sprites pays at once.
    void EarnCoins(double value, SpawnCoinType spawnType, std::optional<engine::Vec3> worldPosition = {});

    /// From `Small` for the first of `maxIndex` objectives to `Huge` for the last.
    static SpawnCoinType GetSpawnCoinTypeWithObjectiveIndex(int index, int maxIndex);

private:
    static constexpr std::size_t SIZE_COUNT = 4;

    void Start() override;
    void SpriteBurstSpawner_OnSpriteReachedDestination(double share) override;
    void ShowBalance();
    void KeepCoins();

    std::array<int, SIZE_COUNT> m_SpawnCoinsCount{};  ///< Sprites in a burst of each size.
    int m_CurrentMoney = 0;
};
ENGINE_ENUM(CoinManager::SpawnCoinType, Small, Medium, Big, Huge)

}  // namespace sablewing::QXJ
