/*
 * Shows the template game's screens and turns gestures and buttons into calls on its manager.
 * `InterfaceManager` follows the state changes and switches canvases to suit, while its buttons
 * ask the manager for the next state. An interstitial that is due comes after the return to the
 * menu, with start gestures blocked until it is over. The settings screen flips flags in the
 * shared record and draws its icons from them, and the level label reads its number from the
 * record too.
 */
#include "run/snippets/SnippetScreens.h"

#include "core/haptics/VibrationManager.h"
#include "engine/ui/Label.h"
#include "meta/currency/ICoinAnimation.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/tweening/TweenWidgets.h"
#include "run/snippets/SnippetGame.h"
#include "services/ads/AdManager.h"
#include "services/ads/FullScreenAds.h"
#include "services/consent/GDPR.h"
#include "services/toolkit/MobileToolkitManager.h"

namespace Brackenmill::GameTemplate::Snippets {

using SaveSystem::BaseData;
using Tarnwell::Controls::SimpleGameControls;
using Tarnwell::MobileToolkit::Ads::AdManager;
using Tarnwell::MobileToolkit::Ads::BaseInterstitialAd;

void InterfaceManager::Describe(engine::TypeInfo<InterfaceManager>& type) {
    type.Base<BaseInterfaceManager>();
    type.Field("m_GestureToStart", &InterfaceManager::m_GestureToStart);
    type.Operation("StartGame", &InterfaceManager::StartGame);
    type.Operation("OpenSettings", &InterfaceManager::OpenSettings);
    type.Operation("CloseSettings", &InterfaceManager::CloseSettings);
    type.Operation("ShowGDPR", &InterfaceManager::ShowGDPR);
    type.Operation("RequestAd", &InterfaceManager::RequestAd);
    type.Operation("NextButton", &InterfaceManager::NextButton);
}

void InterfaceManager::Start() {
    m_CoinAnimation = GetComponent<ICoinAnimation>();
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &InterfaceManager::Load);
    // The gesture is read once, here; changing the field later doesn't move the subscription.
    switch (m_GestureToStart) {
        case GestureToStart::TAP:
            SimpleGameControls::OnPress.Subscribe(this, &InterfaceManager::HandleStartGesture);
            break;
        case GestureToStart::RELEASE:
            SimpleGameControls::OnRelease.Subscribe(this, &InterfaceManager::HandleStartGesture);
            break;
        case GestureToStart::MOVE:
            SimpleGameControls::OnMove.Subscribe(this, &InterfaceManager::HandleStartGesture);
            break;
    }
    // Needs the record, which the game manager loads in its create hook.
    m_CoinAnimation->SetCoinText(BaseData::Instance().coins);
}

void InterfaceManager::HandleStartGesture() {
    // Gestures also arrive during play and on other screens, so the state is tested. The flag is
    // needed besides, because the menu is already showing while an interstitial is awaited.
    if (!m_SecurityOnPlayBeforeInterFinished && GameManager::Instance()->GetState() == State::MENU) StartGame();
}

void InterfaceManager::Load(State state) {
    constexpr float SETTINGS_EXIT_SECONDS = 0.5f;
    switch (state) {
        case State::MENU:
            // Makes the Next button work again for the next result.
            m_SecurityOnNextClicked = false;
            Switch({m_CNV_MENU, m_CNV_LEVEL, m_CNV_COINS}, {m_CNV_WIN, m_CNV_LOSE, m_CNV_INGAME});
            m_SettingsExit.Stop();
            // The settings canvas is missing from the lists above because it goes later: the
            // animations that `CloseSettings` starts need it active. Stopping the former handle
            // first leaves one pending exit at most.
            m_SettingsExit = SetActiveAfter(m_CNV_SETTINGS, false, SETTINGS_EXIT_SECONDS);
            break;
        case State::INGAME:
            Switch({m_CNV_INGAME}, {m_CNV_SETTINGS, m_CNV_WIN, m_CNV_LOSE, m_CNV_MENU});
            break;
        case State::WIN:
            Switch({m_CNV_WIN}, {m_CNV_LEVEL, m_CNV_SETTINGS, m_CNV_INGAME, m_CNV_LOSE, m_CNV_MENU});
            m_CoinAnimation->Play(GameManager::Instance()->m_CoinPerWin);
            m_CoinAnimation->IncreaseCoinCount(BaseData::Instance().coins);
            break;
        case State::LOSE:
            Switch({m_CNV_LOSE}, {m_CNV_COINS, m_CNV_SETTINGS, m_CNV_LEVEL, m_CNV_INGAME, m_CNV_WIN, m_CNV_MENU});
            break;
        case State::SETTINGS:
            // Left to run, an exit that is still pending would hide the settings for good, with no way to the menu.
            m_SettingsExit.Stop();
            // Off and then on again makes this a fresh activation, even if the canvas is still
            // active from an exit that was just stopped. Components that act on being enabled
            // would otherwise not run.
            m_CNV_SETTINGS->SetActive(false);
            Switch({m_CNV_SETTINGS}, {m_CNV_LOSE, m_CNV_INGAME, m_CNV_WIN});
            break;
        default:
            break;
    }
}

// A canvas in neither list is left as it is. INGAME names neither the level nor the coins canvas,
// so both stay as the menu set them, and SETTINGS likewise leaves the menu's canvases alone.
void InterfaceManager::Switch(Canvases shown, Canvases hidden) {
    for (const auto& canvas : shown) SetActiveAfter(canvas, true);
    for (const auto& canvas : hidden) SetActiveAfter(canvas, false);
}

void InterfaceManager::StartGame() {
    GameManager::Instance()->InGame();
}

void InterfaceManager::OpenSettings() {
    GameManager::Instance()->InSettings();
    m_SecurityOnSettingClose = false;
}

void InterfaceManager::CloseSettings() {
    namespace Widgets = Animation::DOTweenWidgets;
    // A second tap during the closing animations ends here, until `OpenSettings` clears the flag.
    if (std::exchange(m_SecurityOnSettingClose, true)) return;
    // Coming straight from SETTINGS, this entry into the menu makes `LevelManager` keep the level
    // it has. The canvas stays active for half a second more, in which the animations below can
    // play.
    GameManager::Instance()->InMenu();
    m_CNV_SETTINGS->GetComponentInChildren<Widgets::DoTweenDisappear>()->Play();
    const auto fade = m_CNV_SETTINGS->GetComponentInChildren<Widgets::DoTweenColor>();
    // Runs the colour tween backwards, from its final colour to its initial one.
    fade->Play(fade->FinalColor(), fade->InitialColor());
}

void InterfaceManager::ShowGDPR() {
    if (Tarnwell::MobileToolkit::MobileToolkitManager::Instance()) Tarnwell::MobileToolkit::GDPR::ChangeGDPRSettings();
}

void InterfaceManager::RequestAd() {
    // Ignores further taps until the menu state clears the flag, so one result can't queue two
    // interstitials.
    if (std::exchange(m_SecurityOnNextClicked, true)) return;
    Vibration::VibrationManager::Instance()->Vibration(engine::HapticType::LightImpact);
    // A win has already raised the stored level. If `m_LevelBeforeFirstAd` is 2, winning the level
    // shown as 3 stores 3 and passes this test, while losing it leaves 2 and doesn't.
    if (AdManager::WillInterstitialBeShown() && GameManager::Instance()->data->level > m_LevelBeforeFirstAd) {
        // Set before `NextButton` brings the menu back, where a gesture could otherwise start a
        // level that the interstitial would interrupt.
        m_SecurityOnPlayBeforeInterFinished = true;
        Invoke("_RequestAd", m_DelayBetweenNextAd, [this] { _RequestAd(); });
    }
    NextButton();
}

void InterfaceManager::_RequestAd() {
    BaseInterstitialAd::OnAfterClose.Subscribe(this, &InterfaceManager::BaseInterstitialAd_OnAfterClose);
    // When `ShowAd` returns false the close handler is called by hand; otherwise its subscription
    // and the block on start gestures would remain.
    if (!AdManager::ShowAd(Tarnwell::MobileToolkit::Ads::AdType::Interstitial)) BaseInterstitialAd_OnAfterClose();
}

void InterfaceManager::BaseInterstitialAd_OnAfterClose() {
    // Without this, the close of a later interstitial would run the handler as well and lead back
    // to the menu.
    BaseInterstitialAd::OnAfterClose.Unsubscribe(this, &InterfaceManager::BaseInterstitialAd_OnAfterClose);
    m_SecurityOnPlayBeforeInterFinished = false;
    NextButton();
}

void InterfaceManager::NextButton() {
    // Both branches enter the menu. What differs is the stored level, which `Win` has raised and
    // `Lose` leaves alone.
    if (GameManager::Instance()->HasWin()) {
        NextLevel();
    } else {
        RetryLevel();
    }
}

void InterfaceManager::NextLevel() {
    GameManager::Instance()->InMenu();
}

void InterfaceManager::RetryLevel() {
    GameManager::Instance()->InMenu();
}

void SettingsUI::Describe(engine::TypeInfo<SettingsUI>& type) {
    type.Field("sound_slider_on", &SettingsUI::sound_slider_on);
    type.Field("sound_slider_off", &SettingsUI::sound_slider_off);
    type.Field("vibration_slider_on", &SettingsUI::vibration_slider_on);
    type.Field("vibration_slider_off", &SettingsUI::vibration_slider_off);
    type.Operation("OnSoundClick", &SettingsUI::OnSoundClick);
    type.Operation("OnVibrationClick", &SettingsUI::OnVibrationClick);
}

void SettingsUI::OnSoundClick() {
    BaseData& record = BaseData::Instance();
    record.sounds = !record.sounds;
    // The record alone doesn't change what is heard, so the new value is passed on to the audio as
    // well.
    Tarnwell::Audio::AudioManager::SetAudioEnabled(record.sounds);
    UpdateSoundIcon();
}

void SettingsUI::OnVibrationClick() {
    BaseData& record = BaseData::Instance();
    // Unlike the sound, this is applied nowhere here; the record is all that changes.
    record.vibrations = !record.vibrations;
    UpdateVibrationIcon();
}

void SettingsUI::UpdateIcons() {
    UpdateSoundIcon();
    UpdateVibrationIcon();
}

// Exactly one icon of the pair is made active, as the record says.
void SettingsUI::UpdateSoundIcon() {
    sound_slider_on->SetActive(BaseData::Instance().sounds);
    sound_slider_off->SetActive(!BaseData::Instance().sounds);
}

void SettingsUI::UpdateVibrationIcon() {
    vibration_slider_on->SetActive(BaseData::Instance().vibrations);
    vibration_slider_off->SetActive(!BaseData::Instance().vibrations);
}

}  // namespace Brackenmill::GameTemplate::Snippets

namespace Brackenmill::GameTemplate::UIWidget {

void LevelText::Start() {
    text = GetComponent<engine::Label>();
    text->SetText("");
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &LevelText::UpdateLevelNumber);
    StartRoutine(Co_ShowFirstLevel());
}

engine::Routine LevelText::Co_ShowFirstLevel() {
    co_await engine::Seconds(0.2f);
    // Passes MENU by hand to get through the state test, so the label is filled even if the first
    // menu state came before the subscription.
    UpdateLevelNumber(State::MENU);
}

void LevelText::UpdateLevelNumber(State state) {
    if (state != State::MENU) return;
    // Levels are stored from 0 and shown from 1, so a stored 0 reads "LEVEL 1".
    text->SetText(fmt::format("LEVEL {}", SaveSystem::BaseData::GetInstance<SaveSystem::LevelBasedData>()->level + 1));
}

}  // namespace Brackenmill::GameTemplate::UIWidget
