/*
 * Declares a settings panel with two on/off switches, each drawn by a pair of objects of which one
 * is shown at a time.
 */
#pragma once

#include "core/save/BaseSettings.h"

namespace sablewing::QXJ {

/// The switches for sound and vibration.
class SettingsUI final : public Brackenmill::Settings::BaseSettings {
public:
    static void Describe(engine::TypeInfo<SettingsUI>& type);

    // Both handlers are also registered by name in Describe, so a rename has to be made there too.
    void OnSoundClick();
    void OnVibrationClick();

private:
    void HandleEnable() override;
    void UpdateSoundIcon();
    void UpdateVibrationIcon();

    engine::Ref<engine::SceneObject> sound_slider_on;
    engine::Ref<engine::SceneObject> sound_slider_off;
    engine::Ref<engine::SceneObject> vibration_slider_on;
    engine::Ref<engine::SceneObject> vibration_slider_off;
};

}  // namespace sablewing::QXJ
