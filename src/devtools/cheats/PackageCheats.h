#pragma once

#include <memory>

namespace Tarnwell::Audio::Cheats::AudioCheats {

/// Off mutes the ambience; on brings it back to the level that it had.
void ToggleAmbience(bool toggleValue);

}  // namespace Tarnwell::Audio::Cheats::AudioCheats

namespace Tarnwell::ColorPalette {
class ColorPaletteData;
}

namespace Tarnwell::ColorPalette::Cheats::ColorPaletteCheats {

/// Only warns in a scene without a palette manager.
void ChangeColorPalette(const std::shared_ptr<ColorPaletteData>& data);

}  // namespace Tarnwell::ColorPalette::Cheats::ColorPaletteCheats
