/*
 * Checks that a palette's colours reach images and shared materials through their linkers, and
 * that editing colours keeps the palettes in line with the manager. The manager comes from the
 * shipped template, so these tests rely on its colours and on the Dusk palette. Linkers refer to
 * colours by id, not by name.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/palette/ColorPaletteLinker.h"
#include "presentation/palette/ColorPaletteManager.h"
#include "support/TestApp.h"

namespace Tarnwell::Widgets {
namespace {

using namespace engine;
using ColorPalette::ColorPaletteManager;

// Has to be the id of a colour in the shipped template and in Dusk, as tests look it up, recolour
// by it and remove it.
const std::string ACCENT = "c4a97e10-32b8-4f65-8d0c-6e1a5b93f702";

TEST(Palette, ACopyOfAMaterialWithoutAnOriginalKeepsItsSlot) {
    support::TestApp app(RegisterPresentation);
    const auto lit = LoadAsset<Material>("materials/lit");
    const auto copy = lit->Instantiate(), orphan = lit->Instantiate();
    // A copy is matched to its original by name with this suffix. The orphan's name leads to no
    // material, so it has to stay where it is, or the materials after it would move to other
    // slots.
    copy->SetName(lit->Name() + " (ColorPalette)");
    orphan->SetName("Gone (ColorPalette)");
    auto& object = app.Spawn("{MeshRenderer: ~, ColorPaletteLinker: ~}");
    object.GetComponent<Renderer>()->SetSharedMaterials({orphan, copy});

    object.GetComponent<ColorPalette::ColorPaletteLinker>()->ReplaceMaterialInstance();
    EXPECT_EQ(object.GetComponent<Renderer>()->SharedMaterials(), (Renderer::Materials{orphan, lit}));
}

TEST(Palette, APaletteRecoloursLinkersNowOrWhenTheyAreEnabled) {
    support::TestApp app(RegisterPresentation);
    auto& manager = *app.Spawn("base: templates/widgets/color_palettes").GetComponent<ColorPaletteManager>();
    const auto image = app.Spawn("{Image: ~, ColorPaletteLinker: {m_ColorID: " + ACCENT + "}}").GetComponent<Image>();
    app.Step();
    app.Spawn(fmt::format(R"(
MeshRenderer: {{materials: [materials/lit, materials/matte]}}
ColorPaletteLinker:
  m_ColorPaletteBaseVariables: {{m_ColorIDs: [{0}, {0}], m_ColorsIndexes: [0, 99], m_ChangeMaterialsColor: [true, true]}})",
                          ACCENT));
    // A disabled linker is passed over when the palette changes and catches up once it is enabled
    // again.
    image->Object().SetActive(false);
    manager.LoadColorPalette(LoadResource<ColorPalette::ColorPaletteData>("ColorPalette/Dusk"));
    EXPECT_EQ(LoadAsset<Material>("materials/lit")->GetColor(), Color::FromHex(0xFF5CC8));
    // Its colour index is 99, which the material does not have, so it stays white although it is
    // linked to the same colour.
    EXPECT_EQ(LoadAsset<Material>("materials/matte")->GetColor(), WHITE);
    EXPECT_EQ(image->GetColor(), Color::FromHex(0x6C4DF6));
    image->Object().SetActive(true);
    EXPECT_EQ(image->GetColor(), Color::FromHex(0xFF5CC8));

    // There is no palette 7. The request gives one error and leaves Dusk active, which the refresh
    // after it confirms.
    manager.LoadColorPalette(7);
    manager.UpdateColors();
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    EXPECT_EQ(image->GetColor(), Color::FromHex(0xFF5CC8));
}

TEST(Palette, EditingKeepsEveryPaletteInStepWithTheLiveColours) {
    support::TestApp app(RegisterPresentation);
    auto& manager = *app.Spawn("base: templates/widgets/color_palettes").GetComponent<ColorPaletteManager>();
    const auto added = std::make_shared<ColorPalette::ColorPaletteData>();
    // This id is unknown to the manager, so it has to be reported before the data is taken over.
    added->m_SavedColors.Add("stray", {"Stray", BLACK});
    std::vector<std::string> strays;
    EXPECT_TRUE(manager.PaletteDataContainsGUIDNotFoundInColorsDictionary(*added, strays));

    manager.InitializeNewData(added);
    manager.AddNewColor("Rim", BLACK);
    manager.RemoveColor(ACCENT);
    const auto live = manager.ColorsDictionary().Keys();
    // A new colour is added at the end under a generated id of 36 characters, the length of a GUID
    // with hyphens.
    EXPECT_EQ(live.back().size(), 36u);
    for (const auto& palette : manager.ColorPaletteData()) EXPECT_EQ(palette->m_SavedColors.Keys(), live);
    // The second argument is the name to disregard, so a colour can keep its own name while being
    // edited.
    EXPECT_TRUE(manager.ColorNameAlreadyContains("Rim") && !manager.ColorNameAlreadyContains("Rim", "Rim"));
    // A name made up of digits alone is refused; one letter, even an accented one, is enough.
    EXPECT_TRUE(manager.ColorNameIsValid("12é") && !manager.ColorNameIsValid("123"));
}

}  // namespace
}  // namespace Tarnwell::Widgets
