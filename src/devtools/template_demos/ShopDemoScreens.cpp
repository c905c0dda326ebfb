/*
 * Runs the shop demo's screens: the menu, the game, the settings and the coin counter. Buttons and
 * operations that change screens only ask the game manager for another state, and do not show or
 * hide a screen themselves. The settings screen writes each switch to the saved record and passes
 * it on to the audio or haptics manager. The coin screen listens to the data manager: spending
 * lowers the counter at once, while earning sends out a burst of sprites and raises it as they
 * arrive.
 */
#include "devtools/template_demos/ShopDemoScreens.h"

#include "core/haptics/HapticsManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "meta/templates/BaseDataManager.h"
#include "meta/templates/SettingsSliderButton.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/tweening/DOTweener.h"
#include "presentation/widgets/CountingText.h"
#include "presentation/widgets/SpriteBurstSpawner.h"
#include "services/consent/GDPRPrivacy.h"
#include "services/toolkit/MobileToolkitManager.h"

namespace Tarnwell::Shop::Demo {

using DOTweeners::DOTweenerExtensions::WaitForCompletion;
using Templates::Core::BaseData;
using Templates::Core::BaseDataManager;
using Templates::Core::BaseGameManager;

void DEMO_ShopCanvasMenu::Describe(engine::TypeInfo<DEMO_ShopCanvasMenu>& type) {
    type.Base<BaseCanvas>();
    type.Field("m_ShopButton", &DEMO_ShopCanvasMenu::m_ShopButton);
    // Play is published by name, whereas OpenShop is subscribed to its button in HandleCreate.
    type.Operation("Play", &DEMO_ShopCanvasMenu::Play);
}

void DEMO_ShopCanvasMenu::HandleCreate() {
    // This override replaces the base version, so the base's own set-up has to be called
    // explicitly.
    BaseCanvas::HandleCreate();
    m_ShopButton->onClick.Subscribe(this, &DEMO_ShopCanvasMenu::OpenShop);
}

void DEMO_ShopCanvasMenu::OpenShop() {
    BaseGameManager::Instance()->InShop();
}

void DEMO_ShopCanvasMenu::Play() {
    BaseGameManager::Instance()->InGame();
}

void DEMO_ShopCanvasInGame::Describe(engine::TypeInfo<DEMO_ShopCanvasInGame>& type) {
    type.Base<BaseCanvas>();
    type.Operation("BackToMenu", &DEMO_ShopCanvasInGame::BackToMenu);
}

void DEMO_ShopCanvasInGame::BackToMenu() {
    BaseGameManager::Instance()->InMenu();
}

void DEMO_ShopCanvasSettings::Describe(engine::TypeInfo<DEMO_ShopCanvasSettings>& type) {
    type.Base<BaseCanvas>();
    type.Field("m_ColorTween", &DEMO_ShopCanvasSettings::m_ColorTween);
    type.Field("m_AppearTween", &DEMO_ShopCanvasSettings::m_AppearTween);
    type.Field("m_SoundSlider", &DEMO_ShopCanvasSettings::m_SoundSlider);
    type.Field("m_VibrationSlider", &DEMO_ShopCanvasSettings::m_VibrationSlider);
    type.Operation("TriggerShow", &DEMO_ShopCanvasSettings::TriggerShow);
    type.Operation("TriggerHide", &DEMO_ShopCanvasSettings::TriggerHide);
    type.Operation("OnGDPRClick", &DEMO_ShopCanvasSettings::OnGDPRClick);
}

void DEMO_ShopCanvasSettings::HandleCreate() {
    BaseCanvas::HandleCreate();
    m_SoundSlider->OnValueChanged.Subscribe(this, &DEMO_ShopCanvasSettings::UpdateSound);
    m_VibrationSlider->OnValueChanged.Subscribe(this, &DEMO_ShopCanvasSettings::UpdateVibrations);
}

engine::Routine DEMO_ShopCanvasSettings::_Show() {
    // Read at each showing, so the sliders are set from the saved options before the tweens start.
    m_SoundSlider->SetValue(BaseData::Instance().Sounds, true);
    m_VibrationSlider->SetValue(BaseData::Instance().Haptics, true);
    m_ColorTween->Play();
    m_AppearTween->Play();
    // The routine covers both tweens, as they may differ in length.
    return WaitForCompletion({m_ColorTween, m_AppearTween});
}

engine::Routine DEMO_ShopCanvasSettings::_Hide() {
    // Hiding runs the same two tweens backwards.
    m_ColorTween->PlayReverse();
    m_AppearTween->PlayReverse();
    return WaitForCompletion({m_AppearTween, m_ColorTween});
}

void DEMO_ShopCanvasSettings::TriggerShow() {
    BaseGameManager::Instance()->InSettings();
}

void DEMO_ShopCanvasSettings::TriggerHide() {
    // The settings close to the menu, whichever state they were opened from.
    BaseGameManager::Instance()->InMenu();
}

void DEMO_ShopCanvasSettings::UpdateSound(bool on) {
    // The record keeps the choice, and the manager applies it now.
    BaseData::Instance().Sounds = on;
    Audio::AudioManager::SetAudioEnabled(on);
}

void DEMO_ShopCanvasSettings::UpdateVibrations(bool on) {
    BaseData::Instance().Haptics = on;
    Haptics::HapticsManager::SetHapticsEnabled(on);
}

void DEMO_ShopCanvasSettings::OnGDPRClick() {
    if (const auto toolkit = MobileToolkit::MobileToolkitManager::Instance()) {
        MobileToolkit::GDPR::GDPRPrivacy::InstantiatePanel(toolkit->ProjectType());
    }
}

void DEMO_ShopCanvasCoins::Describe(engine::TypeInfo<DEMO_ShopCanvasCoins>& type) {
    type.Base<BaseCanvas>();
    type.Field("m_SpriteBurstSpawner", &DEMO_ShopCanvasCoins::m_SpriteBurstSpawner);
    type.Field("m_CoinText", &DEMO_ShopCanvasCoins::m_CoinText);
    type.Field("m_CoinIconToBump", &DEMO_ShopCanvasCoins::m_CoinIconToBump);
    type.Field("m_BumpScaleFactor", &DEMO_ShopCanvasCoins::m_BumpScaleFactor);
    type.Field("m_BumpScaleAnimationDuration", &DEMO_ShopCanvasCoins::m_BumpScaleAnimationDuration);
    type.Field("m_AmountToSpawn", &DEMO_ShopCanvasCoins::m_AmountToSpawn);
    type.Field("m_BumpCoinEase", &DEMO_ShopCanvasCoins::m_BumpCoinEase);
}

void DEMO_ShopCanvasCoins::HandleCreate() {
    BaseCanvas::HandleCreate();
    BaseDataManager::Instance()->OnCoinsEarned.Subscribe(this, &DEMO_ShopCanvasCoins::SpawnBurstCoin);
    BaseDataManager::Instance()->OnCoinsSpent.Subscribe(this, &DEMO_ShopCanvasCoins::DecreaseCoins);
    m_SpriteBurstSpawner->OnSpriteReachedDestination.Subscribe(this, &DEMO_ShopCanvasCoins::BumpElement);
}

void DEMO_ShopCanvasCoins::Start() {
    // Only the starting figure comes from the balance; later changes arrive as amounts through the
    // events.
    m_DisplayedValue = BaseData::Instance().Coins;
    m_CoinText->SetValue(m_DisplayedValue);
}

void DEMO_ShopCanvasCoins::SpawnBurstCoin(int amount, std::optional<engine::Vec3> position) {
    // The first argument is the number of sprites, the second the coins they stand for.
    m_SpriteBurstSpawner->Spawn(m_AmountToSpawn, amount, position);
}

void DEMO_ShopCanvasCoins::BumpElement(double share) {
    const float seconds = m_BumpScaleAnimationDuration;
    engine::tween::Kill(m_CoinText->Object());
    // Sprites can land while an earlier bump is running, so each bump starts again from scale 1.
    m_CoinIconToBump->SetLocalScale(engine::ONE);
    engine::tween::Scale(*m_CoinIconToBump, m_BumpScaleFactor, seconds).Eased(m_BumpCoinEase);
    // Waits out the growth before shrinking: with the defaults the icon reaches 1.3 at 0.05
    // seconds and is back at 1 at 0.1.
    engine::tween::Scale(*m_CoinIconToBump, 1.0f, seconds).Delayed(seconds);
    CountBy(share);
}

void DEMO_ShopCanvasCoins::CountBy(double change) {
    // The sum is kept apart from the text, so changes that come while it is still counting add up:
    // from 100, minus 30 and then plus 5 gives 75.
    m_DisplayedValue += change;
    m_CoinText->CountTo(m_DisplayedValue, 0.2f);
}

}  // namespace Tarnwell::Shop::Demo
