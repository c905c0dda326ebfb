/*
 * Counts keys as they land. A key recovered in the level is turned into a screen point and sent
 * off as a sprite; its landing adds the key, and the update event of the game manager rewrites the
 * text.
 */
#include "meta/currency/KeyManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "run/camera/CameraManager.h"
#include "run/elements/Key.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

using engine::Vec3;

void KeyManager::Describe(engine::TypeInfo<KeyManager>& type) {
    type.Base<Currency>();
    type.Field("m_KeyCountText", &KeyManager::m_KeyCountText);
}

void KeyManager::Start() {
    Currency::Start();
    GameManager::Instance()->OnKeyCountUpdated.Subscribe(this, &KeyManager::ChangeText);
    Key::OnRecoverKey.Subscribe(this, [this](const Vec3& position) { InstantiateCurrency(1, position); });
    ChangeText();
}

// One sprite per key, which is why a landing adds exactly 1 and ignores its share. Without a
// position the flight starts from the default point.
void KeyManager::InstantiateCurrency(int amount, std::optional<Vec3> worldPosition) {
    std::optional<Vec3> onScreen;
    if (worldPosition) onScreen = CameraManager::Instance()->Camera().WorldToScreenPoint(*worldPosition);
    Spawn(amount, amount, onScreen);
}

void KeyManager::SpriteBurstSpawner_OnSpriteReachedDestination(double) {
    GameManager::Instance()->AddKey(1);
    BumpAnimation();
}

// Two keys of at most three read "2/3".
void KeyManager::ChangeText() {
    m_KeyCountText->SetText(fmt::format("{}{}{}", Data::Current().KeyCount, INDICATOR_KEY_COUNT_SEPARATOR,
                                        Library::Instance()->m_KeyCountMax));
}

}  // namespace sablewing::QXJ
