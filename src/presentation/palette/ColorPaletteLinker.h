#pragma once

#include "engine/scene/Component.h"
#include "presentation/palette/ColorPaletteData.h"

namespace Tarnwell::ColorPalette {

/// Gives the sprite, graphic or materials of its object their live colours, when it is enabled and whenever a palette
/// is loaded.
///
///     ColorPaletteLinker: {m_ColorID: 5b1f0c52-7d43-4e0a-9a61-2c8e4f7b1d01}
///     ColorPaletteLinker:
///       m_ColorPaletteBaseVariables: {m_ColorIDs: [5b1f...], m_ColorsIndexes: [0], m_ChangeMaterialsColor: [true]}
class ColorPaletteLinker final : public engine::Component {
public:
    using MaterialList = ColorPaletteBase::MaterialList;

    static constexpr std::string_view MATERIAL_INSTANCE_NAME = " (ColorPalette)";

    static void Describe(engine::TypeInfo<ColorPaletteLinker>& type);

    void ChangeColors();
    void ChangeColorEditor();
    void ChangeMaterialEditor();
    /// Whether there is a sprite or a graphic to colour.
    bool IsColorEditor() const;
    /// Whether materials are recoloured: always on a mesh, and otherwise on request.
    bool IsMaterialEditor() const;
    bool UseMaterial() const { return m_UseMaterial; }
    void SetColors(const engine::Color& color);

    /// The authored ones, or else the object's own.
    const MaterialList& Materials();
    /// Takes the object's own anew.
    const MaterialList& GetRendererMaterials();
    void SetRendererMaterials(MaterialList materials);
    /// Swaps the object's copies of materials for their originals. A copy without one stays.
    void ReplaceMaterialInstance();

private:
    void HandleEnable() override;
    void HandleDisable() override;

    std::string m_ColorID;  ///< For the sprite or graphic.
    bool m_ChangeSpriteColor = true;
    bool m_ChangeGraphicColor = true;
    bool m_UseMaterial = false;
    bool m_IsMaterialInitialize = false;  ///< For editing tools.
    ColorPaletteBase::ColorPaletteBaseVariables m_ColorPaletteBaseVariables;
};

}  // namespace Tarnwell::ColorPalette
