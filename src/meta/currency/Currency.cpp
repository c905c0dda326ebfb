/*
 * Holds what the counters share: launching sprites, hearing them land, and animating the number. A
 * derived counter decides what a landing is worth by overriding the landing handler, and its own
 * Start must call this one to be connected.
 */
#include "meta/currency/Currency.h"

#include "engine/tween/Tweens.h"
#include "presentation/widgets/CountingText.h"
#include "presentation/widgets/SpriteBurstSpawner.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {
namespace {

constexpr float COUNT_DURATION = 0.1f;
constexpr float BUMP_STRENGTH = 0.5f;
constexpr float BUMP_DURATION = 0.12f;

}  // namespace

std::string CoinsText(int amount) {
    return fmt::format("{}{}", Library::SHOP_COINS_PREFIX, amount);
}

void Currency::Describe(engine::TypeInfo<Currency>& type) {
    type.Field("m_SpriteBurstSpawner", &Currency::m_SpriteBurstSpawner);
    type.Field("m_CountingMoney", &Currency::m_CountingMoney);
    type.Field("m_SpawnPosition", &Currency::m_SpawnPosition);
}

void Currency::Start() {
    // The handler is virtual, so the override of the derived counter runs although the base
    // subscribes.
    m_SpriteBurstSpawner->OnSpriteReachedDestination.Subscribe(
        this, &Currency::SpriteBurstSpawner_OnSpriteReachedDestination);
    m_SpriteBurstSpawner->OnAllSpritesReachedDestination.Subscribe(this,
                                                                   [this] { OnAllSpritesReachedDestination.Raise(); });
}

/// What is still in the air has been earned. The record may have been stored before this hook, so it is stored again.
void Currency::HandleQuit() {
    m_SpriteBurstSpawner->SetEnabled(false);  // Lands every sprite at once.
    // Must follow the landing above, or the stored record would lack those last earnings.
    if (const auto game = GameManager::Instance()) game->PrepareSaveAndStore();
}

void Currency::Spawn(int spriteCount, double value, std::optional<engine::Vec3> position) {
    m_SpriteBurstSpawner->Spawn(spriteCount, value, position ? *position : m_SpawnPosition->Position());
}

void Currency::CountTo(double value) {
    m_CountingMoney->CountTo(value, COUNT_DURATION);
}

// Works on the m_CountingMoney label, so that must be bound even in a counter that writes its
// amount elsewhere.
void Currency::BumpAnimation() {
    engine::SceneObject& text = m_CountingMoney->Object();
    // A punch cut short would leave the text stretched, and repeated bumps would build on that
    // size.
    text.SetLocalScale(engine::ONE);
    engine::tween::Kill(text);
    engine::tween::PunchScale(text, engine::Vec3(BUMP_STRENGTH), BUMP_DURATION);
}

}  // namespace sablewing::QXJ
