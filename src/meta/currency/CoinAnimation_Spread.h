#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "meta/currency/ICoinAnimation.h"

namespace Tarnwell::Widgets {
class CountingText;
class SpriteBurstSpawner;
}  // namespace Tarnwell::Widgets

/// A coin burst that is only for show: the whole amount is credited as it starts. It takes over the first burst
/// spawner of its scene, so it cannot share a scene with the game's own counters.
class CoinAnimation_Spread final : public engine::Component, public Brackenmill::GameTemplate::ICoinAnimation {
public:
    static void Describe(engine::TypeInfo<CoinAnimation_Spread>& type);

    void Play(int amountToEarn) override;
    void IncreaseCoin(int value);
    /// Counts the text to `value`, after a delay.
    void IncreaseCoinCount(int value) override;
    void SetCoinText(double amount) override;

private:
    void Start() override;
    engine::Routine CountAfterDelay(int value);
    void BumpElement();

    engine::Ref<Tarnwell::Widgets::SpriteBurstSpawner> m_SpriteBurstSpawner;
    engine::Ref<Tarnwell::Widgets::CountingText> m_CoinCountingText;
    engine::Ref<engine::SceneObject> m_CoinIconToBump;
    float m_BumpScaleFactor = 1.3f;
    float m_BumpScaleAnimationDuration = 0.05f;  ///< Seconds, each way.
    float m_CountingText_Coin_Duration = 0.5f;   ///< Seconds.
    float m_CountingText_Coin_Delay = 1;         ///< Seconds.
    int m_AmountToSpawn = 10;                    ///< Sprites in a burst.
    engine::Ease m_BumpCoinEase = engine::Ease::InOutBack;
};
