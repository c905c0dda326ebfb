#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "meta/preview/ShopCharacterSkin.h"
#include "meta/preview/ShopPetSkin.h"
#include "meta/preview/SkinRecorderManager.h"
#include "run/Stage.h"
#include "run/elements/Ring.h"
#include "run/skins/InGameCharacterSkin.h"

namespace sablewing::QXJ {
namespace {

using engine::MeshRenderer;
using testing::ElementsAre;

std::vector<engine::Ref<CharacterSkinPart>> PartsOn(const engine::SceneObject& root) {
    return root.GetComponentsInChildren<CharacterSkinPart>();
}

const engine::Renderer::Materials& HatMaterials(const CharacterSkin& skin) {
    return skin.m_HelmetRoot->GetComponentInChildren<MeshRenderer>()->SharedMaterials();
}

TEST(Skins, TheRunnerWearsOneSetOfPartsWithItsColourInTheirColourSlots) {
    Stage stage;
    const Library& library = *Library::Instance();
    CharacterSkin& skin = stage.Runner().InGameCharacterSkin();
    for (const auto& body : library.m_CharacterSkins) {
        skin.InitializeCharacterSkin(*body);
        skin.InitializeCharacterSkin(*body);
        stage.Step();
        EXPECT_EQ(PartsOn(*skin.m_HelmetRoot).size(), 1u);
        EXPECT_EQ(PartsOn(*skin.m_BagRoot).size(), body->m_Bag ? 1u : 0u);
    }
    stage.Runner().SetColor(GameplayColors::Red, false);
    EXPECT_THAT(HatMaterials(skin), ElementsAre(library.m_GameplayMaterials[0], library.GeneralMaterial));
}

TEST(Skins, ALockedSkinIsASilhouetteThatDoesNotReachTheTrack) {
    Stage stage("{name: Pickup, base: templates/pickups/ring, position: [0, 0, 20]}");
    const Library& library = *Library::Instance();
    ShopCharacterSkin& preview = SkinRecorderManager::Instance()->ShopCharacterSkin();
    const MeshRenderer& onTrack = *engine::FindComponent<Ring>()->Object().GetComponentInChildren<MeshRenderer>();
    const MeshRenderer& onNeck = *preview.m_RingNecks[0]->m_RingMeshFilter;

    preview.InitializeCharacterSkinWithDarkMaterial(library.GetCharacterSkin(2));
    preview.InitializeRingSkinWithDarkMaterial(library.GetRingSkin(3));
    stage.Step();
    EXPECT_THAT(HatMaterials(preview), ElementsAre(library.DarkMaterial, library.DarkMaterial));
    EXPECT_EQ(onNeck.SharedMaterial(), library.DarkMaterial);
    EXPECT_EQ(onNeck.SharedMesh(), library.GetRingSkin(3).m_Mesh);
    EXPECT_EQ(onTrack.SharedMesh(), library.GetRingSkin(0).m_Mesh);

    preview.InitializeRingSkin(library.GetRingSkin(3));
    EXPECT_EQ(onTrack.SharedMesh(), library.GetRingSkin(3).m_Mesh);
    EXPECT_EQ(onNeck.SharedMaterial(), library.GetMaterialByGameplayColor(library.GetCharacterSkin(0).m_GameplayColor));

    const auto color = library.GetMaterialByGameplayColor(library.GetCharacterSkin(2).m_GameplayColor);
    preview.InitializeCharacterSkin(library.GetCharacterSkin(2));
    stage.Step();
    EXPECT_THAT(HatMaterials(preview), ElementsAre(color, library.GeneralMaterial));
    EXPECT_EQ(onNeck.SharedMaterial(), color);
}

TEST(Skins, EveryPetIsPreviewedInViewOfTheStageCameraAlone) {
    Stage stage;
    const Library& library = *Library::Instance();
    SkinRecorderManager& recorder = *SkinRecorderManager::Instance();
    EXPECT_FALSE(recorder.m_Camera->Enabled());
    GameManager::Instance()->InShop();
    stage.Step(3);
    EXPECT_TRUE(recorder.m_Camera->Enabled());
    recorder.StartTransition(SkinType::Ring, false);
    recorder.StartTransition(SkinType::Pet, true);
    stage.Run(1);
    EXPECT_EQ(recorder.m_Camera->m_OrthographicSize, recorder.m_PetTransition.OrthographicSize);

    for (const auto& pet : library.m_PetSkins) {
        recorder.ShopPetSkin().InitializePetSkinWithDarkMaterial(*pet);
        for (const auto& part : recorder.ShopPetSkin().Object().GetComponentsInChildren<MeshRenderer>()) {
            EXPECT_EQ(part->SharedMaterial()->GetColor(), library.DarkMaterial->GetColor()) << part->Object().Path();
            EXPECT_EQ(part->Object().Layer(), engine::LayerFromName("Preview"));
            EXPECT_TRUE(recorder.m_Camera->PixelRect().Contains(
                recorder.m_Camera->WorldToScreenPoint(part->Object().Position())));
        }
    }
}

}  // namespace
}  // namespace sablewing::QXJ
