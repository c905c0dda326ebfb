/*
 * Checks that the pet copies the runner's neck, stays in the air while the runner is down in a
 * pool, and can be swapped without leftovers. The saved pet ID takes effect through Retry, so
 * tests set it first and retry before they run.
 */
#include <gmock/gmock.h>

#include "core/pooling/ObjectPool.h"
#include "run/Stage.h"
#include "run/character/RingNeckPoolManager.h"
#include "run/pet/PetModel.h"
#include "run/pet/PetNeckController.h"
#include "run/skins/PetSkin.h"

namespace sablewing::QXJ {
namespace {

TEST(Pet, MirrorsTheRunnersNeck) {
    Stage stage;
    stage.Saved().CurrentSkinPetID = 1;
    stage.Retry();
    stage.Go();
    // A change of nothing, as at a finish passed without a door, leaves the pet's rings where they are.
    for (int change : {4, -2, 0, 120, -200, 3}) {
        SCOPED_TRACE(change);
        if (change >= 0) {
            stage.Neck().AddRingNeck(change, true);
        } else {
            // The last removal asks for 200 rings, more than the changes before it added. The two
            // necks are therefore compared with each other, not with a computed sum.
            stage.Neck().TryRemoveRingNeck(-change, false);
        }
        stage.Run(1);
        EXPECT_EQ(PetNeckController::Instance()->RingCount(), stage.Neck().RingCount());
        EXPECT_TRUE(Stage::IsWhole(*PetNeckController::Instance()));
    }
    EXPECT_LT(glm::distance(PetModel::Instance()->Object().Position(), stage.Feet()), 1.5f);
}

TEST(Pet, FliesOverThePoolAndComesDownBehindIt) {
    Stage stage("{name: Pool, base: templates/bricks/pool, position: [0, 0, 10]}");
    stage.Saved().CurrentSkinPetID = 1;
    stage.Retry();
    stage.SetRings(20);
    stage.Go();
    const engine::SceneObject& pet = PetModel::Instance()->Object();
    const float runningHeight = pet.Position().y;

    // At 30 the runner is down in the pool and the pet above its usual height; by 80 it must be
    // level again.
    ASSERT_TRUE(stage.RunTo(30));
    EXPECT_LT(stage.Feet().y, -3);
    EXPECT_GT(pet.Position().y, runningHeight);
    ASSERT_TRUE(stage.RunTo(80));
    EXPECT_NEAR(pet.Position().y, runningHeight, 1e-3);
}

TEST(Pet, LeavesNothingBehindWhenTheShopReplacesIt) {
    Stage stage;
    EXPECT_FALSE(PetModel::Instance()->InGamePetSkin().PetObject());
    for (int id = 0; id < 6; ++id) {
        GameManager::Instance()->InShop();
        stage.Saved().CurrentSkinPetID = id;
        PetModel::Instance()->InGamePetSkin().InitializePetSkin(Library::Instance()->GetPetSkin(id));
        stage.Step(2);
        stage.Retry();
        // Stays the same in each round. Rings not handed back by the previous pet would add up
        // here, and inactive heads are searched for as well.
        EXPECT_EQ(RingNeckPoolManager::Instance()->m_OptimizedRingPoolPet->BusyCount(), Library::MaxNeckCount);
        EXPECT_EQ(engine::FindComponents<PetHead>(engine::Search::IncludeInactive).size(), 1u);
        EXPECT_TRUE(Stage::IsWhole(*PetNeckController::Instance()));
    }
}

}  // namespace
}  // namespace sablewing::QXJ
