/*
 * Keeps a dictionary of live colours by GUID and copies palettes into it. Loading goes from the
 * index to the live colours, then to the manager's own materials, and last to the OnColorsChanged
 * listeners, which read the live colours back through the manager. The editing methods change the
 * dictionary and the listed palettes under the same GUIDs, since loading matches colours by GUID
 * alone. They raise no event, so UpdateColors must follow for a change to show.
 */
#include "presentation/palette/ColorPaletteManager.h"

#include <algorithm>

#include "core/base/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/text/Utf8.h"

namespace Tarnwell::ColorPalette {
namespace {

/// Those that have a case, and Chinese characters.
bool IsLetter(char32_t code) {
    // Digits, spaces and punctuation are the same in both cases and so do not count.
    return engine::utf8::ToUpper(code) != engine::utf8::ToLower(code) || (code >= 0x4E00 && code <= 0x9FFF);
}

/// Version 4, in the hyphenated form.
std::string NewGuid() {
    const std::uint64_t high = engine::Random().Next();
    const std::uint64_t low = engine::Random().Next();
    // The literal 4 marks the version. The shift by 50 leaves 14 bits, so the fourth group runs
    // from 8000 to bfff, which carries the variant bits.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace

void ColorPaletteManager::Describe(engine::TypeInfo<ColorPaletteManager>& type) {
    type.Field("m_ColorsDictionary", &ColorPaletteManager::m_ColorsDictionary);
    type.Field("m_ColorPaletteBaseVariables", &ColorPaletteManager::m_ColorPaletteBaseVariables);
    type.Field("m_ColorPaletteData", &ColorPaletteManager::m_ColorPaletteData);
    type.Field("m_CurrentLoadedPalette", &ColorPaletteManager::m_CurrentLoadedPalette);
    type.Operation("LoadColorPalette",
                   static_cast<void (ColorPaletteManager::*)(int)>(&ColorPaletteManager::LoadColorPalette));
}

ColorPaletteManager::Palette ColorPaletteManager::PaletteAt(int index) const {
    // A null result means either an index out of range or an empty entry in the list. Callers
    // treat both alike.
    return index >= 0 && index < std::ssize(m_ColorPaletteData) ? m_ColorPaletteData[index] : nullptr;
}

bool ColorPaletteManager::IsPaletteDataEqualToNull(int index, std::string_view message) const {
    const bool isMissing = IsPaletteDataAtIndexEqualToNull(index);
    if (isMissing) Debug::LogError(message);
    return isMissing;
}

void ColorPaletteManager::LoadColorPalette(int index) {
    if (m_ColorPaletteData.empty()) return;
    // Set before the check, so a bad index stays current: with two palettes, loading 2 logs an
    // error, leaves the colours as they were, raises nothing and makes CurrentLoadedPalette null.
    m_CurrentLoadedPalette = index;
    if (IsPaletteDataEqualToNull(index, LOG_NULL_PALETTE_DATA_LOAD)) return;

    for (auto& [id, live] : m_ColorsDictionary) {
        if (const ColorData* saved = PaletteAt(index)->m_SavedColors.TryGetValue(id)) live.m_Color = saved->m_Color;
    }
    UpdateColors();
}

void ColorPaletteManager::LoadColorPalette(const Palette& cpd) {
    if (m_ColorPaletteData.empty()) return;
    // Compares pointers, not contents, and takes the first match. A null palette matches an empty
    // entry and then ends in the error of the index overload.
    const auto found = std::ranges::find(m_ColorPaletteData, cpd);
    if (found != m_ColorPaletteData.end())
        return LoadColorPalette(static_cast<int>(found - m_ColorPaletteData.begin()));
    Debug::LogWarning(
        "[Color Palette] Trying to load a ColorPaletteData that is not referenced in the ColorPaletteDataManager");
}

void ColorPaletteManager::UpdateColors() {
    // The materials go first, so that listeners find them already recoloured.
    ChangeColors();
    OnColorsChanged.Raise(CurrentLoadedPalette());
}

void ColorPaletteManager::ChangeColors() {
    const auto& own = m_ColorPaletteBaseVariables;
    ColorPaletteBase::SetMaterialColors(own.Materials(), own.ChangeMaterialsColor(), own.ColorIDs(),
                                        own.ColorsIndexes());
}

void ColorPaletteManager::InitializeNewData(const Palette& data) {
    if (!data) throw std::invalid_argument("[Color Palette] There is no palette to initialize");
    m_ColorPaletteData.push_back(data);
    // With no live colours there is nothing to fit to, and the palette is listed with its colours
    // untouched.
    if (m_ColorsDictionary.Count() == 0) return;

    StringColorDataDictionary& saved = data->m_SavedColors;
    for (const std::string& id : saved.Keys()) {
        if (!m_ColorsDictionary.ContainsKey(id)) saved.Remove(id);
    }
    for (const auto& [id, live] : m_ColorsDictionary) {
        // With live GUIDs a and b and a palette holding b and c, c has been dropped, b keeps its
        // colour and a becomes white. Names come from the live entry.
        saved.Set(id, {live.m_Name, saved.ContainsKey(id) ? saved[id].m_Color : engine::WHITE});
    }
}

void ColorPaletteManager::AddNewColor(const std::string& name, const engine::Color& color) {
    const std::string id = NewGuid();
    m_ColorsDictionary.Add(id, {name, color});
    for (const Palette& palette : m_ColorPaletteData) {
        if (palette) palette->m_SavedColors.Set(id, {name, color});
    }
}

// Takes a copy of the ID, because a caller may pass the dictionary's own key, which the first
// Remove destroys while the loop still needs it.
void ColorPaletteManager::RemoveColor(std::string ID) {
    m_ColorsDictionary.Remove(ID);
    for (const Palette& palette : m_ColorPaletteData) {
        if (palette) palette->m_SavedColors.Remove(ID);
    }
}

void ColorPaletteManager::UpdateColorName(const std::string& ID, const std::string& name) {
    for (const Palette& palette : m_ColorPaletteData) {
        if (ColorData* saved = palette ? palette->m_SavedColors.TryGetValue(ID) : nullptr) saved->m_Name = name;
    }
}

void ColorPaletteManager::SaveColors(int index) {
    if (IsPaletteDataEqualToNull(index, LOG_NULL_PALETTE_DATA_SAVE)) return;
    // Replaces names as well as colours. Entries whose GUID is not live stay in the palette.
    for (const auto& [id, live] : m_ColorsDictionary) PaletteAt(index)->m_SavedColors.Set(id, live);
}

bool ColorPaletteManager::ColorNameIsValid(std::string_view colorName) const {
    // With live colours present, "123" fails and "Red 2" passes. With none, even an empty name
    // passes.
    return m_ColorsDictionary.Count() == 0 || std::ranges::any_of(engine::utf8::Decode(colorName), IsLetter);
}

bool ColorPaletteManager::ColorNameAlreadyContains(std::string_view colorName,
                                                   std::optional<std::string_view> exceptName) const {
    const auto hasName = [colorName](const auto& entry) { return entry.second.m_Name == colorName; };
    // An entry being renamed passes its present name as exceptName, so that keeping it is no
    // clash. An absent exceptName equals no name, and the search then runs. The match is exact,
    // case included.
    return colorName != exceptName && std::ranges::any_of(m_ColorsDictionary, hasName);
}

bool ColorPaletteManager::PaletteDataContainsGUIDNotFoundInColorsDictionary(
    const ColorPalette::ColorPaletteData& data, std::vector<std::string>& colorsNotFound) const {
    colorsNotFound.clear();
    if (m_ColorsDictionary.Count() == 0) return false;
    for (const auto& [id, saved] : data.m_SavedColors) {
        // The name comes from the palette, as the live dictionary has no entry to take it from.
        if (!m_ColorsDictionary.ContainsKey(id)) colorsNotFound.push_back(saved.m_Name);
    }
    return !colorsNotFound.empty();
}

}  // namespace Tarnwell::ColorPalette
