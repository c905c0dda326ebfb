/*
 * Applies live palette colours to one object in two independent passes. The colour pass tints a
 * sprite or graphic with the colour of m_ColorID, and the material pass recolours a list of
 * materials through ColorPaletteBase. Both run on enabling and on each OnColorsChanged while
 * enabled, and both do nothing without a manager. The material list is filled from the object on
 * first need and then reused.
 */
#include "presentation/palette/ColorPaletteLinker.h"

#include "core/extensions/Materials.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "presentation/palette/ColorPaletteManager.h"

namespace Tarnwell::ColorPalette {

using engine::Graphic;
using engine::Renderer;
using engine::SpriteRenderer;

void ColorPaletteLinker::Describe(engine::TypeInfo<ColorPaletteLinker>& type) {
    type.Field("m_ColorID", &ColorPaletteLinker::m_ColorID);
    type.Field("m_ChangeSpriteColor", &ColorPaletteLinker::m_ChangeSpriteColor);
    type.Field("m_ChangeGraphicColor", &ColorPaletteLinker::m_ChangeGraphicColor);
    type.Field("m_UseMaterial", &ColorPaletteLinker::m_UseMaterial);
    type.Field("m_IsMaterialInitialize", &ColorPaletteLinker::m_IsMaterialInitialize);
    type.Field("m_ColorPaletteBaseVariables", &ColorPaletteLinker::m_ColorPaletteBaseVariables);
}

void ColorPaletteLinker::HandleEnable() {
    ColorPaletteManager::OnColorsChanged.Subscribe(this, &ColorPaletteLinker::ChangeColors);
    // Catches up with palettes loaded while this was disabled and not subscribed.
    ChangeColors();
}

void ColorPaletteLinker::HandleDisable() {
    ColorPaletteManager::OnColorsChanged.Unsubscribe(this, &ColorPaletteLinker::ChangeColors);
}

void ColorPaletteLinker::ChangeColors() {
    ChangeColorEditor();
    ChangeMaterialEditor();
}

bool ColorPaletteLinker::IsColorEditor() const {
    return GetComponent<SpriteRenderer>() || GetComponent<Graphic>();
}

bool ColorPaletteLinker::IsMaterialEditor() const {
    // A SpriteRenderer is found as a Renderer too, so it is ruled out here and its materials
    // change only with m_UseMaterial.
    return (m_UseMaterial && IsColorEditor()) || (GetComponent<Renderer>() && !GetComponent<SpriteRenderer>());
}

void ColorPaletteLinker::ChangeColorEditor() {
    // Without this check the lookup would fall back to white and wipe the authored colour.
    if (ColorPaletteManager::Instance()) SetColors(ColorPaletteBase::GetTargetPaletteColorWithID(m_ColorID));
}

void ColorPaletteLinker::SetColors(const engine::Color& color) {
    if (const auto sprite = GetComponent<SpriteRenderer>(); sprite && m_ChangeSpriteColor) sprite->SetColor(color);
    if (const auto graphic = GetComponent<Graphic>(); graphic && m_ChangeGraphicColor) graphic->SetColor(color);
}

void ColorPaletteLinker::ChangeMaterialEditor() {
    if (!ColorPaletteManager::Instance() || !IsMaterialEditor()) return;
    const auto& own = m_ColorPaletteBaseVariables;
    ColorPaletteBase::SetMaterialColors(Materials(), own.ChangeMaterialsColor(), own.ColorIDs(), own.ColorsIndexes());
}

// An empty list is filled from the object and kept, so materials swapped on the renderer later go
// unnoticed until GetRendererMaterials runs.
const ColorPaletteLinker::MaterialList& ColorPaletteLinker::Materials() {
    const MaterialList& known = m_ColorPaletteBaseVariables.Materials();
    return known.empty() ? GetRendererMaterials() : known;
}

// Overwrites the stored list, authored entries included. The returned reference is to that stored
// list, so the next SetMaterials changes what it shows.
const ColorPaletteLinker::MaterialList& ColorPaletteLinker::GetRendererMaterials() {
    MaterialList materials;
    if (const auto renderer = GetComponent<Renderer>()) {
        // The shared materials are taken, so a recolour shows on every object that uses them.
        materials = renderer->SharedMaterials();
    } else if (const auto image = GetComponent<engine::Image>()) {
        materials = {image->GetMaterial()};
    }
    m_ColorPaletteBaseVariables.SetMaterials(std::move(materials));
    return m_ColorPaletteBaseVariables.Materials();
}

void ColorPaletteLinker::SetRendererMaterials(MaterialList materials) {
    if (const auto renderer = GetComponent<Renderer>()) {
        renderer->SetSharedMaterials(materials);
    } else if (const auto image = GetComponent<engine::Image>(); image && !materials.empty()) {
        // An image has a single material, so only the first entry reaches it, though the whole
        // list is stored below.
        image->SetMaterial(materials.front());
    }
    m_ColorPaletteBaseVariables.SetMaterials(std::move(materials));
}

void ColorPaletteLinker::ReplaceMaterialInstance() {
    // A copy, read afresh from the object, so the swaps below touch neither the stored list nor
    // the object until SetRendererMaterials writes both.
    MaterialList materials = GetRendererMaterials();
    for (auto& material : materials) {
        if (!material) continue;
        if (auto original = ::Materials::FindOriginalMaterial(material, MATERIAL_INSTANCE_NAME)) material = original;
    }
    SetRendererMaterials(std::move(materials));
}

}  // namespace Tarnwell::ColorPalette
