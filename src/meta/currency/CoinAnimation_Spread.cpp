/*
 * Plays a burst of coin sprites and credits the coins in the same call, so the sprites carry no
 * money and a landing only bumps the icon. The number on screen is driven apart from this: the
 * caller asks for a delayed count or sets the text outright.
 */
#include "meta/currency/CoinAnimation_Spread.h"

#include "engine/tween/Tweens.h"
#include "presentation/widgets/CountingText.h"
#include "presentation/widgets/SpriteBurstSpawner.h"
#include "run/flow/Coins.h"

namespace tween = engine::tween;

void CoinAnimation_Spread::Describe(engine::TypeInfo<CoinAnimation_Spread>& type) {
    type.Field("m_SpriteBurstSpawner", &CoinAnimation_Spread::m_SpriteBurstSpawner);
    type.Field("m_CoinCountingText", &CoinAnimation_Spread::m_CoinCountingText);
    type.Field("m_CoinIconToBump", &CoinAnimation_Spread::m_CoinIconToBump);
    type.Field("m_BumpScaleFactor", &CoinAnimation_Spread::m_BumpScaleFactor);
    type.Field("m_BumpScaleAnimationDuration", &CoinAnimation_Spread::m_BumpScaleAnimationDuration);
    type.Field("m_CountingText_Coin_Duration", &CoinAnimation_Spread::m_CountingText_Coin_Duration);
    type.Field("m_CountingText_Coin_Delay", &CoinAnimation_Spread::m_CountingText_Coin_Delay);
    type.Field("m_AmountToSpawn", &CoinAnimation_Spread::m_AmountToSpawn);
    type.Field("m_BumpCoinEase", &CoinAnimation_Spread::m_BumpCoinEase);
}

void CoinAnimation_Spread::Start() {
    // The search replaces any spawner set through the field, and the subscription below depends on
    // its result.
    m_SpriteBurstSpawner = engine::FindComponent<Tarnwell::Widgets::SpriteBurstSpawner>();
    m_SpriteBurstSpawner->OnSpriteReachedDestination.Subscribe(this, &CoinAnimation_Spread::BumpElement);
}

// With the default settings, Play(200) launches 10 sprites and credits all 200 at once. Crediting
// again on landing would pay twice.
void CoinAnimation_Spread::Play(int amountToEarn) {
    m_SpriteBurstSpawner->Spawn(m_AmountToSpawn, amountToEarn);
    IncreaseCoin(amountToEarn);
}

void CoinAnimation_Spread::IncreaseCoin(int value) {
    Brackenmill::GameTemplate::Coins::Gain(value);
}

void CoinAnimation_Spread::IncreaseCoinCount(int value) {
    StartRoutine(CountAfterDelay(value));
}

// By default the text waits 1 second and counts for 0.5, so it shows `value` 1.5 seconds after the
// call.
engine::Routine CoinAnimation_Spread::CountAfterDelay(int value) {
    co_await engine::Seconds(m_CountingText_Coin_Delay);
    m_CoinCountingText->CountTo(value, m_CountingText_Coin_Duration);
}

void CoinAnimation_Spread::SetCoinText(double amount) {
    m_CoinCountingText->SetValue(amount);
}

void CoinAnimation_Spread::BumpElement() {
    tween::Kill(m_CoinCountingText->Object());
    m_CoinIconToBump->SetLocalScale(engine::ONE);
    tween::Scale(*m_CoinIconToBump, m_BumpScaleFactor, m_BumpScaleAnimationDuration).Eased(m_BumpCoinEase);
    // Delayed by the length of the growth, so shrinking begins when growth ends: 0.05 seconds up
    // and 0.05 down by default.
    tween::Scale(*m_CoinIconToBump, 1.0f, m_BumpScaleAnimationDuration).Delayed(m_BumpScaleAnimationDuration);
}
