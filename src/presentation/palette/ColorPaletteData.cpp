/*
 * Looks up live palette colours by GUID and writes them into materials. The linkers and the
 * manager both pass their parallel lists to SetMaterialColors, which takes each colour from the
 * scene's ColorPaletteManager. Palette assets are not read here, so a palette shows only once the
 * manager has copied it into its live colours.
 */
#include "presentation/palette/ColorPaletteData.h"

#include "core/extensions/Materials.h"
#include "engine/render/Material.h"
#include "presentation/palette/ColorPaletteManager.h"

namespace Tarnwell::ColorPalette {

void ColorData::Describe(engine::TypeInfo<ColorData>& type) {
    type.Field("m_Name", &ColorData::m_Name);
    type.Field("m_Color", &ColorData::m_Color);
}

void ColorPaletteData::Describe(engine::TypeInfo<ColorPaletteData>& type) {
    type.Field("m_SavedColors", &ColorPaletteData::m_SavedColors);
    type.Field("m_DataSaved", &ColorPaletteData::m_DataSaved);
}

namespace ColorPaletteBase {

void ColorPaletteBaseVariables::Describe(engine::TypeInfo<ColorPaletteBaseVariables>& type) {
    type.Field("m_ColorIDs", &ColorPaletteBaseVariables::m_ColorIDs);
    type.Field("m_ColorsIndexes", &ColorPaletteBaseVariables::m_ColorsIndexes);
    type.Field("m_Materials", &ColorPaletteBaseVariables::m_Materials);
    type.Field("m_ChangeMaterialsColor", &ColorPaletteBaseVariables::m_ChangeMaterialsColor);
}

void SetMaterialColors(const MaterialList& materials, const std::vector<bool>& changeMaterialsColor,
                       const std::vector<std::string>& colorIDs, const std::vector<int>& colorsIndexes) {
    // The list of IDs may differ in length, as the loop stops at the shorter one: three materials
    // with two IDs leave the third untouched.
    if (changeMaterialsColor.size() != materials.size() || colorsIndexes.size() != materials.size()) return;
    for (size_t i = 0; i < std::min(materials.size(), colorIDs.size()); ++i) {
        if (!materials[i] || !changeMaterialsColor[i]) continue;
        const auto names = Shaders::GetColorPropertiesNames(*materials[i]->GetShader());
        // The index counts the colour properties of this material's own shader, so the same number
        // can mean another property on another shader.
        if (colorsIndexes[i] < 0 || colorsIndexes[i] >= std::ssize(names)) continue;
        materials[i]->SetColor(names[colorsIndexes[i]], GetTargetPaletteColorWithID(colorIDs[i]));
    }
}

// White also stands in when there is no manager, so callers that want to keep the present colour
// must check for one first.
engine::Color GetTargetPaletteColorWithID(const std::string& ID) {
    const auto manager = ColorPaletteManager::Instance();
    const ColorData* data = manager ? manager->ColorsDictionary().TryGetValue(ID) : nullptr;
    return data ? data->m_Color : engine::WHITE;
}

}  // namespace ColorPaletteBase
}  // namespace Tarnwell::ColorPalette
