/*
 * Passes two cheats on to the managers that do the work: one switches the ambience volume, the
 * other loads a colour palette.
 */
#include "devtools/cheats/PackageCheats.h"

#include "core/base/Debug.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/palette/ColorPaletteManager.h"

namespace Tarnwell {

void Audio::Cheats::AudioCheats::ToggleAmbience(bool toggleValue) {
    if (toggleValue) {
        AudioManager::AmbienceVolumeOn();
    } else {
        AudioManager::AmbienceVolumeOff();
    }
}

void ColorPalette::Cheats::ColorPaletteCheats::ChangeColorPalette(const std::shared_ptr<ColorPaletteData>& data) {
    // Asked before Instance is used, so the manager is only fetched where one is reported to
    // exist.
    if (ColorPaletteManager::IsCreated(true)) {
        ColorPaletteManager::Instance()->LoadColorPalette(data);
    } else {
        Debug::LogWarning(
            "[Color Palette] Trying to use Color Palette but no Color Palette Manager is present in the scene");
    }
}

}  // namespace Tarnwell
