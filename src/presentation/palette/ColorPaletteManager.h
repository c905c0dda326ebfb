#pragma once

#include "core/base/Singletons.h"
#include "presentation/palette/ColorPaletteData.h"

namespace Tarnwell::ColorPalette {

/// Holds the live colours of a scene, and switches them all to another palette at once.
/// templates/widgets/color_palettes is ready to use.
class ColorPaletteManager final : public Core::Singletons::SceneSingleton<ColorPaletteManager> {
public:
    using Palette = std::shared_ptr<ColorPalette::ColorPaletteData>;

    static constexpr std::string_view LOG_NULL_PALETTE_DATA_LOAD =
        "You can't load data in a ColorPaletteData equal to null!";
    static constexpr std::string_view LOG_NULL_PALETTE_DATA_SAVE =
        "You can't save data in a ColorPaletteData equal to null!";

    /// After the live colours have been applied. The palette is empty when the current one is missing.
    static inline engine::Event<const Palette&> OnColorsChanged;

    static void Describe(engine::TypeInfo<ColorPaletteManager>& type);

    const StringColorDataDictionary& ColorsDictionary() const { return m_ColorsDictionary; }
    ColorPaletteBase::ColorPaletteBaseVariables& ColorPaletteBaseVariables() { return m_ColorPaletteBaseVariables; }
    const std::vector<Palette>& ColorPaletteData() const { return m_ColorPaletteData; }
    Palette CurrentLoadedPalette() const { return PaletteAt(m_CurrentLoadedPalette); }

    /// Takes the colours and keeps the live names. A GUID that the palette lacks keeps its colour.
    void LoadColorPalette(int index);
    void LoadColorPalette(const Palette& cpd);
    /// Recolours the manager's own materials and tells the linkers.
    void UpdateColors();
    void ChangeColors();

    // For editing tools. They keep the GUIDs of every palette equal to the live ones.

    /// Fits a palette to the live GUIDs and names, and lists it.
    void InitializeNewData(const Palette& data);
    void AddNewColor(const std::string& name, const engine::Color& color);
    void RemoveColor(std::string ID);
    /// In the palettes only.
    void UpdateColorName(const std::string& ID, const std::string& name);
    /// Writes the live colours into a palette.
    void SaveColors(int index);

    /// A name needs a letter, once there are live colours.
    bool ColorNameIsValid(std::string_view colorName) const;
    bool ColorNameAlreadyContains(std::string_view colorName, std::optional<std::string_view> exceptName = {}) const;
    /// `colorsNotFound` becomes the names of those colours.
    bool PaletteDataContainsGUIDNotFoundInColorsDictionary(const ColorPalette::ColorPaletteData& data,
                                                           std::vector<std::string>& colorsNotFound) const;
    /// Logs the message as an error if so.
    bool IsPaletteDataEqualToNull(int index, std::string_view message) const;
    bool IsPaletteDataAtIndexEqualToNull(int index) const { return !PaletteAt(index); }

private:
    Palette PaletteAt(int index) const;

    StringColorDataDictionary m_ColorsDictionary;
    ColorPaletteBase::ColorPaletteBaseVariables m_ColorPaletteBaseVariables;
    std::vector<Palette> m_ColorPaletteData;
    int m_CurrentLoadedPalette = 0;
};

}  // namespace Tarnwell::ColorPalette
