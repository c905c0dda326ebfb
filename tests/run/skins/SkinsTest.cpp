/*
 * Checks which meshes and materials the skins put on the runner, on the shop's preview figures and
 * on track pickups. Skins are applied through the same Initialize calls the preview and the runner
 * offer, usually followed by a step, and the renderers are then compared with the entries of the
 * Library. Materials and meshes are compared by identity, since shared ones are expected rather
 * than equal copies.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "meta/preview/ShopCharacterSkin.h"
#include "meta/preview/ShopPetSkin.h"
#include "meta/preview/SkinRecorderManager.h"
#include "run/Stage.h"
#include "run/character/RingNeck.h"
#include "run/elements/Ring.h"
#include "run/skins/InGameCharacterSkin.h"

namespace sablewing::QXJ {
namespace {

using engine::MeshRenderer;
using testing::ElementsAre;

// More than one part below a root means that an earlier skin was not cleared away.
std::vector<engine::Ref<CharacterSkinPart>> PartsOn(const engine::SceneObject& root) {
    return root.GetComponentsInChildren<CharacterSkinPart>();
}

// Reads the first renderer below the helmet root, so a hat must be worn. Call it again after a
// change of skin, since the new hat brings another renderer.
const engine::Renderer::Materials& HatMaterials(const CharacterSkin& skin) {
    return skin.m_HelmetRoot->GetComponentInChildren<MeshRenderer>()->SharedMaterials();
}

TEST(Skins, TheRunnerWearsOneSetOfPartsWithItsColourInTheirColourSlots) {
    Stage stage;
    const Library& library = *Library::Instance();
    CharacterSkin& skin = stage.Runner().InGameCharacterSkin();
    for (const auto& body : library.m_CharacterSkins) {
        skin.InitializeCharacterSkin(*body);
        // Applied twice on purpose: putting on the same skin again must replace its parts, not add
        // a second set.
        skin.InitializeCharacterSkin(*body);
        stage.Step();
        EXPECT_EQ(PartsOn(*skin.m_HelmetRoot).size(), 1u);
        EXPECT_EQ(PartsOn(*skin.m_BagRoot).size(), body->m_Bag ? 1u : 0u);
    }
    stage.Runner().SetColor(GameplayColors::Red, false);
    // The first slot takes the runner's colour and the second keeps the general material. Entry 0
    // of the gameplay materials is the one for red.
    EXPECT_THAT(HatMaterials(skin), ElementsAre(library.m_GameplayMaterials[0], library.GeneralMaterial));
}

TEST(Skins, ALockedSkinIsASilhouetteThatDoesNotReachTheTrack) {
    Stage stage("{name: Pickup, base: templates/pickups/ring, position: [0, 0, 20]}");
    const Library& library = *Library::Instance();
    ShopCharacterSkin& preview = SkinRecorderManager::Instance()->ShopCharacterSkin();
    // Both are references to live renderers, so the checks further down see each change without
    // another lookup.
    const MeshRenderer& onTrack = *engine::FindComponent<Ring>()->Object().GetComponentInChildren<MeshRenderer>();
    const MeshRenderer& onNeck = *preview.m_RingNecks[0]->m_RingMeshFilter;

    preview.InitializeCharacterSkinWithDarkMaterial(library.GetCharacterSkin(2));
    preview.InitializeRingSkinWithDarkMaterial(library.GetRingSkin(3));
    stage.Step();
    EXPECT_THAT(HatMaterials(preview), ElementsAre(library.DarkMaterial, library.DarkMaterial));
    EXPECT_EQ(onNeck.SharedMaterial(), library.DarkMaterial);
    EXPECT_EQ(onNeck.SharedMesh(), library.GetRingSkin(3).NeckMesh());
    // The neck already shows ring skin 3 in the dark, but the pickup keeps skin 0 until the skin
    // is applied for real below.
    EXPECT_EQ(onTrack.SharedMesh(), library.GetRingSkin(0).m_Mesh);

    preview.InitializeRingSkin(library.GetRingSkin(3));
    EXPECT_EQ(onTrack.SharedMesh(), library.GetRingSkin(3).m_Mesh);
    // The colour comes from character 0, not from 2, which has so far been shown only as a
    // silhouette. It changes once character 2 is properly put on.
    EXPECT_EQ(onNeck.SharedMaterial(), library.GetMaterialByGameplayColor(library.GetCharacterSkin(0).m_GameplayColor));

    const auto color = library.GetMaterialByGameplayColor(library.GetCharacterSkin(2).m_GameplayColor);
    preview.InitializeCharacterSkin(library.GetCharacterSkin(2));
    stage.Step();
    EXPECT_THAT(HatMaterials(preview), ElementsAre(color, library.GeneralMaterial));
    EXPECT_EQ(onNeck.SharedMaterial(), color);
}

/// How far the mesh reaches across, towards a bearing in degrees from +z towards +x.
float ReachTowards(const engine::Mesh& mesh, int degrees) {
    // The bearing has no height, so the dot product ignores y. At 90 degrees it is (1, 0, 0) and
    // the reach is the largest x.
    const engine::Vec3 bearing(std::sin(glm::radians(static_cast<float>(degrees))), 0,
                               std::cos(glm::radians(static_cast<float>(degrees))));
    float reach = -engine::INFINITE;
    for (const engine::Vec3& vertex : mesh.Vertices()) reach = std::max(reach, glm::dot(vertex, bearing));
    return reach;
}

TEST(Skins, NeckRingsDrawTheSkinLikeTheTrackUntilTheyStandAFewPixelsApart) {
    Stage stage;
    const Library& library = *Library::Instance();
    for (const auto& skin : library.m_RingSkins) {
        SCOPED_TRACE(skin->m_Mesh->Name());
        const engine::Mesh& neck = *skin->NeckMesh();
        // The same mesh as on the track, so that they share their draw calls.
        EXPECT_EQ(&neck.AtScreenRadius(100), skin->m_Mesh.get());
        // At 30 pixels the neck still hands over to the ring's own mesh; from 20 downwards it has
        // a band of its own.
        EXPECT_EQ(&neck.AtScreenRadius(30), &skin->m_Mesh->AtScreenRadius(30));

        for (const float pixels : {20.0f, 12.0f, 5.0f}) {
            const engine::Mesh& band = neck.AtScreenRadius(pixels);
            ASSERT_TRUE(band.HasFacings()) << pixels;
            const engine::Mesh& own = skin->m_Mesh->AtScreenRadius(pixels);
            // From one side only the triangles facing the eye are drawn, and these must be fewer
            // than the ring has, or the band would save nothing.
            EXPECT_LT(band.FacingEye({0, 0, -50}).Triangles().size(), own.Triangles().size()) << pixels;
            // As wide as the ring is then, which below 9 pixels wears its distant shapes, seen from any side.
            for (int degrees = 0; degrees < 360; degrees += 3) {
                // Compares 120 bearings with a tolerance of one percent of the radius, so a ring
                // of radius 2 may differ by 0.02.
                EXPECT_NEAR(ReachTowards(band, degrees), ReachTowards(own, degrees), 0.01f * own.Radius())
                    << pixels << " px, " << degrees << " degrees";
            }
        }
    }
    stage.SetRings(30);
    stage.Run(1);
    const auto& ring = stage.Neck().RingNecks().front();
    EXPECT_EQ(ring->m_RingMeshFilter->SharedMesh(), library.GetLoadedRingSkin().NeckMesh());
}

TEST(Skins, EveryPetIsPreviewedInViewOfTheStageCameraAlone) {
    Stage stage;
    const Library& library = *Library::Instance();
    SkinRecorderManager& recorder = *SkinRecorderManager::Instance();
    EXPECT_FALSE(recorder.m_Camera->Enabled());
    GameManager::Instance()->InShop();
    stage.Step(3);
    EXPECT_TRUE(recorder.m_Camera->Enabled());
    // The second transition starts before the first has advanced, and the camera must still end
    // exactly at the size set for pets.
    recorder.StartTransition(SkinType::Ring, false);
    recorder.StartTransition(SkinType::Pet, true);
    stage.Run(1);
    EXPECT_EQ(recorder.m_Camera->m_OrthographicSize, recorder.m_PetTransition.OrthographicSize);

    for (const auto& pet : library.m_PetSkins) {
        recorder.ShopPetSkin().InitializePetSkinWithDarkMaterial(*pet);
        for (const auto& part : recorder.ShopPetSkin().Object().GetComponentsInChildren<MeshRenderer>()) {
            // Compares colours rather than materials, so a pet's part may have a dark material of
            // its own.
            EXPECT_EQ(part->SharedMaterial()->GetColor(), library.DarkMaterial->GetColor()) << part->Object().Path();
            EXPECT_EQ(part->Object().Layer(), engine::LayerFromName("Preview"));
            // Tests the origin of each part, not its full extent.
            EXPECT_TRUE(recorder.m_Camera->PixelRect().Contains(
                recorder.m_Camera->WorldToScreenPoint(part->Object().Position())));
        }
    }
}

}  // namespace
}  // namespace sablewing::QXJ
