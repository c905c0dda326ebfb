#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/SerializableDictionaryV1.h"

namespace engine {
class Material;
}

namespace Tarnwell::ColorPalette {

struct ColorData {
    static void Describe(engine::TypeInfo<ColorData>& type);

    std::string m_Name;
    engine::Color m_Color;
};

/// By the GUID of each colour.
using StringColorDataDictionary = SerializableDictionaries::V1::SerializableDictionary<std::string, ColorData>;

/// One colour for each of the manager's GUIDs. See resources/ColorPalette.
class ColorPaletteData final : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<ColorPaletteData>& type);

    /// For editing tools. The game's content is read-only, so here it does nothing.
    void SaveData() {}

    StringColorDataDictionary m_SavedColors;
    bool m_DataSaved = true;  ///< For editing tools.
};

namespace ColorPaletteBase {

using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

/// Parallel lists, with an entry for each material to recolour.
class ColorPaletteBaseVariables {
public:
    static void Describe(engine::TypeInfo<ColorPaletteBaseVariables>& type);

    const std::vector<std::string>& ColorIDs() const { return m_ColorIDs; }
    const std::vector<int>& ColorsIndexes() const { return m_ColorsIndexes; }
    const std::vector<bool>& ChangeMaterialsColor() const { return m_ChangeMaterialsColor; }
    const MaterialList& Materials() const { return m_Materials; }
    void SetMaterials(MaterialList materials) { m_Materials = std::move(materials); }

private:
    std::vector<std::string> m_ColorIDs;
    std::vector<int> m_ColorsIndexes;  ///< Among the colour properties of the material's shader.
    MaterialList m_Materials;
    std::vector<bool> m_ChangeMaterialsColor;
};

/// Changes the shared materials themselves. Lists of unequal length change nothing; a bad index skips its material.
void SetMaterialColors(const MaterialList& materials, const std::vector<bool>& changeMaterialsColor,
                       const std::vector<std::string>& colorIDs, const std::vector<int>& colorsIndexes);

/// The manager's live colour; white for an unknown GUID.
engine::Color GetTargetPaletteColorWithID(const std::string& ID);

}  // namespace ColorPaletteBase
}  // namespace Tarnwell::ColorPalette
