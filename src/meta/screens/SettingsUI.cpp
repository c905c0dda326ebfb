/*
 * Flips the sound and vibration settings in the current save data and passes the new value on to
 * the audio and haptics managers. The icons are redrawn from the same data, both when the panel is
 * enabled and after each click, so they hold no state of their own.
 */
#include "meta/screens/SettingsUI.h"

#include "core/haptics/HapticsManager.h"
#include "meta/screens/Feedback.h"
#include "presentation/audio/AudioManager.h"
#include "run/flow/GameManager.h"

namespace sablewing::QXJ {

void SettingsUI::Describe(engine::TypeInfo<SettingsUI>& type) {
    type.Field("sound_slider_on", &SettingsUI::sound_slider_on);
    type.Field("sound_slider_off", &SettingsUI::sound_slider_off);
    type.Field("vibration_slider_on", &SettingsUI::vibration_slider_on);
    type.Field("vibration_slider_off", &SettingsUI::vibration_slider_off);
    type.Operation("OnSoundClick", &SettingsUI::OnSoundClick);
    type.Operation("OnVibrationClick", &SettingsUI::OnVibrationClick);
}

void SettingsUI::HandleEnable() {
    UpdateSoundIcon();
    UpdateVibrationIcon();
}

void SettingsUI::OnSoundClick() {
    // A reference into the save data, so the flip changes the record itself and the lines below
    // read the new value.
    bool& sounds = Data::Current().sounds;
    sounds = !sounds;
    // Asked for while the audio manager still has its previous setting.
    Feedback::Click(engine::HapticType::LightImpact);
    Tarnwell::Audio::AudioManager::SetAudioEnabled(sounds);
    UpdateSoundIcon();
    // Switching the sound on also has to start the ambience music; switching it off does not.
    if (sounds) GameManager::Instance()->PlayAmbienceMusic();
}

void SettingsUI::OnVibrationClick() {
    bool& vibrations = Data::Current().vibrations;
    vibrations = !vibrations;
    // Set ahead of the click, unlike in OnSoundClick, so that the click's haptic falls under the
    // new setting.
    Tarnwell::Haptics::HapticsManager::SetHapticsEnabled(vibrations);
    Feedback::Click(engine::HapticType::LightImpact);
    UpdateVibrationIcon();
}

void SettingsUI::UpdateSoundIcon() {
    sound_slider_on->SetActive(Data::Current().sounds);
    sound_slider_off->SetActive(!Data::Current().sounds);
}

void SettingsUI::UpdateVibrationIcon() {
    vibration_slider_on->SetActive(Data::Current().vibrations);
    vibration_slider_off->SetActive(!Data::Current().vibrations);
}

}  // namespace sablewing::QXJ
