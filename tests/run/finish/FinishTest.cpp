/*
 * Covers the end of a level: the target heights for the doors, the shipped rows of monuments, and
 * whole runs through doors and monuments up to the win. The first tests work on bare functions and
 * templates. The later ones use a FinishGame, which jumps to the line with a chosen ring count and
 * plays on until WIN, while subscribers gather what doors and camera report. JumpToTheMonuments
 * also overrules the doors' multiplier, so that a test can choose the rings that meet the row.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "presentation/audio/AudioManager.h"
#include "run/camera/CameraManager.h"
#include "run/elements/PhysicTrigger.h"
#include "run/finish/DoorRequirement.h"
#include "run/finish/EndLevelSpeed.h"
#include "run/finish/FinishDoor.h"
#include "run/finish/FinishGame.h"
#include "run/finish/FinishLineBehaviour.h"
#include "run/finish/FinishLineController.h"
#include "run/finish/Objective.h"
#include "run/finish/SizeComparer.h"
#include "run/finish/SizeObjectiveAsset.h"
#include "run/finish/SizeUI.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/Library.h"
#include "run/level/LevelManager.h"
#include "standins/DeviceStandIns.h"
#include "standins/GameAnalyticsStandIn.h"

namespace sablewing::QXJ {
namespace {

using engine::FindComponent;
using engine::Vec3;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int ORDINARY_LEVEL = 2;
constexpr int BONUS_LEVEL = 5;

// Collects the heights in the order of the row, which the tests for rising rows depend on.
std::vector<float> HeightsOf(const SizeComparer& row) {
    std::vector<float> heights;
    for (const auto& monument : row.SizeObjectives())
        heights.push_back(monument->VisualHeightByScaleAndPositionYOffsetByScale());
    return heights;
}

// Reads the row from the loaded template, so no level has to be running.
const SizeComparer& RowOf(std::string_view brick) {
    return *engine::LoadTemplate(brick).GetComponentInChildren<SizeComparer>();
}

int Reported(std::string_view event) {
    return engine::System<standins::GameAnalyticsStandIn>().m_Delivered.Count(
        fmt::format("Progression Complete {}", event));
}

// At a step of the progression the target lies midway between two monuments: level 1 gives 15,
// between 10 and 20. Between steps it moves with the level: level 2 is a quarter of the way from 1
// to 5 and gives 12.5, level 8 is three quarters of the way from 5 to 9 and gives 35. From level 9
// on it stays at 90, above the tallest monument, while the bonus level gets 60, midway between 40
// and 80.
TEST(FinishTargets, FollowTheProgressionBetweenMonuments) {
    const int progression[] = {1, 5, 9};
    const float heights[] = {10, 20, 40, 80};
    struct Case {
        int level;
        bool isBonus;
        float target;
    };
    const Case cases[] = {{1, false, 15}, {2, false, 12.5f}, {5, false, 30}, {8, false, 35},
                          {9, false, 90}, {99, false, 90},   {10, true, 60}};
    for (const auto& [level, isBonus, target] : cases) {
        EXPECT_EQ(FinishLineController::ComputeTargetHeight(level, progression, heights, isBonus), target) << level;
    }
    // Three steps need a fourth height above the last one. Without it there is no target.
    EXPECT_FALSE(FinishLineController::ComputeTargetHeight(10, progression, std::span(heights).first(3), true));
    // Here the progression starts at 5, so level 1 comes before its first step and has no target
    // either.
    EXPECT_FALSE(FinishLineController::ComputeTargetHeight(1, std::span(progression).last(2), heights, false));
}

TEST(FinishTargets, TheStepBetweenDoorsNeverFallsToNothing) {
    FinishLineController controller;
    // Resizing leaves the doors empty, so the computation has to work without touching them.
    controller.m_FinishDoors.resize(5);
    EXPECT_FLOAT_EQ(controller.ComputeEndMultiplierOffset(15, 40), 0.325f);
    // Both 100 and 0 give the floor of 0.04, so neighbouring doors never get the same multiplier.
    EXPECT_FLOAT_EQ(controller.ComputeEndMultiplierOffset(15, 100), 0.04f);
    EXPECT_FLOAT_EQ(controller.ComputeEndMultiplierOffset(15, 0), 0.04f);
}

TEST(FinishContent, RowsRiseAndGiveEveryLevelATarget) {
    support::TestApp app(RegisterShipped);
    const Library& library = *engine::LoadTemplate("templates/game/library").GetComponent<Library>();
    const std::vector<float> monuments = HeightsOf(RowOf("templates/bricks/end"));
    const std::vector<float> prizes = HeightsOf(RowOf("templates/bricks/end_bonus"));
    // With greater_equal, adjacent_find stops at the first pair that does not rise, so two equal
    // heights fail as well.
    EXPECT_EQ(std::ranges::adjacent_find(monuments, std::greater_equal()), monuments.end());
    EXPECT_EQ(std::ranges::adjacent_find(prizes, std::greater_equal()), prizes.end());

    for (int level = 1; level <= 150; ++level) {
        EXPECT_TRUE(
            FinishLineController::ComputeTargetHeight(level, library.m_ObjectivesProgression, monuments, false));
        EXPECT_TRUE(FinishLineController::ComputeTargetHeight(level, library.m_ObjectivesProgressionImproved, monuments,
                                                              false));
        // Bonus levels come in fives, so this loop checks them from 5 up to 750.
        EXPECT_TRUE(
            FinishLineController::ComputeTargetHeight(level * 5, library.m_ObjectivesBonusProgression, prizes, true));
    }
}

TEST(FinishContent, MonumentsAreAsLargeAsTheirAssetsSay) {
    support::TestApp app(RegisterShipped);
    for (const auto& monument : RowOf("templates/bricks/end").SizeObjectives()) {
        const engine::Bounds bounds = monument->m_Mesh->GetBounds();
        // The farthest reach from the origin on either side. A mesh may sit off centre, so half
        // its width is taken from the longer side.
        const Vec3 reach = glm::max(glm::abs(bounds.Min()), glm::abs(bounds.Max()));
        EXPECT_NEAR(bounds.Max().y, 1, 1e-4f) << monument->Name();
        EXPECT_NEAR(reach.x * 2, monument->m_Width, 0.06f) << monument->Name();
        // Depth is an upper bound, and just for the side towards positive z.
        EXPECT_LE(bounds.Max().z * 2, monument->m_Depth + 0.06f) << monument->Name();
    }
}

TEST(FinishContent, TheWinsConfettiFallsOverTheWinScreenButUnderAFullScreenAd) {
    support::TestApp app(RegisterShipped);
    const auto orderOf = [](std::string_view screen) {
        return engine::LoadTemplate(screen).GetComponent<engine::Canvas>()->SortOrder();
    };
    const engine::ParticleSystem& confetti =
        *engine::LoadTemplate("templates/hud/size_overlay").Find("Confetti")->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(confetti.m_IsOverlay);
    // The confetti may share the win screen's order but has to stay strictly below the
    // advertisement's.
    EXPECT_GE(confetti.m_OverlayOrder, orderOf("templates/screens/win"));
    EXPECT_LT(confetti.m_OverlayOrder, orderOf("templates/standins/interstitial"));
}

// Doors report in rising order, and the value of the last one alone multiplies the neck. A neck
// that opens none keeps its count, as with 1 ring.
TEST(Finish, TheNeckOpensTheDoorsThatItReachesAndTheLastOneMultipliesIt) {
    for (const auto& [rings, opened] : {std::pair(1, 0), {13, 1}, {15, 2}, {54, 5}}) {
        FinishGame game(ORDINARY_LEVEL);
        std::vector<float> passed;
        FinishDoor::OnTrigger.Subscribe(&game.session, [&](float value, engine::Color) { passed.push_back(value); });
        game.JumpToTheLine(rings);
        // Caps the rings that are multiplied: 54 rings still open all five doors, but the result
        // is worked out from 30.
        FinishLineController::Instance()->m_RingCountMax = 30;
        game.PlayUntil(State::WIN);

        ASSERT_EQ(std::ssize(passed), opened) << rings;
        EXPECT_TRUE(std::ranges::is_sorted(passed));
        EXPECT_EQ(game.Neck().RingCount(),
                  engine::FloorToInt((passed.empty() ? 1 : passed.back()) * std::min(rings, 30)));
    }
}

TEST(Finish, EachDoorTellsTheRingsThatOpenItAndStampsANeckThatWasTooShort) {
    // Reads the number after the first '>' of the door's label, so the test follows what the
    // player is told rather than a number of its own.
    const auto need = [](const FinishDoor& door) {
        const std::string text = door.Object().GetComponent<DoorRequirement>()->m_Label->Text();
        return std::stoi(text.substr(text.find('>') + 1));
    };
    for (const int door : {1, 3}) {
        // One ring too few and exactly enough, the two sides of the door's limit.
        for (const int shortBy : {1, 0}) {
            FinishGame game(ORDINARY_LEVEL);
            game.PlayUntil(State::INGAME);
            const auto doors = FinishLineController::Instance()->m_FinishDoors;
            const int rings = need(*doors.at(door)) - shortBy;
            SCOPED_TRACE(fmt::format("door {} with {} rings", door, rings));
            game.JumpToTheLine(rings);
            // Eight units past the last door, so that all of them have been decided before they
            // are looked at.
            const float past = doors.back()->Object().Position().z + 8;
            ASSERT_TRUE(game.RunUntil([past] { return support::Game::Feet().z > past; }));
            // Validated and too short have to be opposites on each door, not just on the one being
            // tested.
            for (int i = 0; i < std::ssize(doors); ++i) {
                const bool opens = rings >= need(*doors[i]);
                EXPECT_EQ(doors[i]->m_DoorValidated->ActiveSelf(), opens) << i;
                EXPECT_EQ(doors[i]->Object().GetComponent<DoorRequirement>()->m_TooShort->ActiveSelf(), !opens) << i;
            }
            // Ties the result to the intended ring. The loop reads the labels again and would also
            // agree if they had changed since the jump.
            EXPECT_EQ(doors[door]->m_DoorValidated->ActiveSelf(), shortBy == 0);
        }
    }
}

TEST(Finish, ADoorOutOfReachIsStruckOutAheadAndMakesWayUntilALateRingOpensIt) {
    FinishGame game(ORDINARY_LEVEL);
    game.PlayUntil(State::INGAME);
    const auto door = FinishLineController::Instance()->m_FinishDoors.at(2);
    const auto requirement = door->Object().GetComponent<DoorRequirement>();
    const engine::SceneObject& wings = *door->Object().Find("Gate/Wings");
    const std::string text = requirement->m_Label->Text();
    const int need = std::stoi(text.substr(text.find('>') + 1));
    game.JumpToTheLine(need - 1);
    const float at = door->Object().Position().z;
    // Shortly before the door the stamp is already showing and the wings have begun to flatten to
    // make way.
    ASSERT_TRUE(game.RunUntil([at] { return support::Game::Feet().z > at - 1.5f; }));
    EXPECT_TRUE(requirement->m_TooShort->ActiveSelf());
    EXPECT_LT(wings.LocalScale().y, 1);

    // The last ring arrives when the door has already given the neck up. It has to open all the
    // same, drop its stamp and bring the wings back to full size.
    game.Neck().SetRingCount(need, false, true, false);
    ASSERT_TRUE(game.RunUntil([at] { return support::Game::Feet().z > at + 6; }));
    EXPECT_TRUE(door->m_DoorValidated->ActiveSelf());
    EXPECT_FALSE(requirement->m_TooShort->ActiveSelf());
    EXPECT_EQ(wings.LocalScale(), Vec3(1));
}

TEST(Finish, ADoorAnswersAtOnceWithMotionParticlesAndSound) {
    FinishGame game(ORDINARY_LEVEL);
    int passed = 0;
    FinishDoor::OnTrigger.Subscribe(&game.session, [&](float, engine::Color) { ++passed; });
    game.JumpToTheLine(20);
    const auto particles = [] {
        int count = 0;
        for (const auto& system : engine::FindComponents<engine::ParticleSystem>()) count += system->ParticleCount();
        return count;
    };
    int particlesBefore = 0, tweensBefore = 0;
    // Notes the counts on each frame until a door reports. On that frame it returns first, so they
    // stay as they were before the door answered.
    ASSERT_TRUE(game.RunUntil([&] {
        if (passed > 0) return true;
        particlesBefore = particles();
        tweensBefore = engine::tween::ActiveCount();
        return false;
    }));
    game.Step(2);
    EXPECT_TRUE(Tarnwell::Audio::AudioManager::IsPlaying(AudioEvents::MultiplierReached));
    EXPECT_GT(particles(), particlesBefore);
    EXPECT_GT(engine::tween::ActiveCount(), tweensBefore);
}

TEST(Finish, PassedDoorsAndTheEndOfTheLineActOnceHoweverOftenTheyAreTouched) {
    FinishGame game(ORDINARY_LEVEL);
    std::vector<float> passed;
    FinishDoor::OnTrigger.Subscribe(&game.session, [&](float value, engine::Color) { passed.push_back(value); });
    int ends = 0;
    CameraManager::OnEndLevelTransitionStart.Subscribe(&game.session, [&] { ++ends; });
    game.JumpToTheLine(20);
    // Waits until the end of the line has acted once, so that the touches raised below are all
    // repeats.
    ASSERT_TRUE(game.RunUntil([&] { return ends == 1; }));

    engine::Collider& body = *game.Runner().m_CapsuleCollider;
    FindComponent<FinishLineBehaviour>()->m_FinishEndLevelTrigger->TriggerEnter.Raise(body);
    for (const auto& door : FinishLineController::Instance()->m_FinishDoors) {
        // Just the doors that opened are touched again, since a first touch of a closed one would
        // be a different matter.
        if (door->m_DoorValidated->ActiveSelf()) door->m_PhysicTrigger->TriggerEnter.Raise(body);
    }
    game.PlayUntil(State::WIN);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(passed.size(), 2u);
    // The last door's value is applied once to the 20 rings and rounded down.
    EXPECT_EQ(game.Neck().RingCount(), engine::FloorToInt(passed.back() * 20));
}

TEST(Finish, AFreshMenuLeavesOneLabelAMonumentEvenAfterALevelWithoutAFinish) {
    FinishGame game(ORDINARY_LEVEL);
    // Hidden labels are counted too, so that leftovers from an earlier level cannot go unnoticed.
    const auto labels = [] { return engine::FindComponents<SizeObjectiveUI>(engine::Search::IncludeInactive).size(); };
    const std::size_t row = FindComponent<SizeComparer>(engine::Search::IncludeInactive)->SizeObjectives().size();
    EXPECT_EQ(labels(), row);
    game.PlayUntil(State::INGAME);
    // The run is lost before the finish, so the return to the menu has to tidy up a row that was
    // never walked.
    GameManager::Instance()->Lose();
    game.session.ReturnToMenu();
    game.Step(2);
    EXPECT_EQ(labels(), row);
}

TEST(Finish, NoDoorIsMissedInLongFrames) {
    FinishGame game(ORDINARY_LEVEL);
    int opened = 0;
    FinishDoor::OnTrigger.Subscribe(&game.session, [&](float, engine::Color) { ++opened; });
    game.JumpToTheLine(60);
    // Set after the jump, so that the long frames apply to the passage through the doors. In 0.3
    // seconds the runner covers a stretch in which a door could be skipped.
    game.Device().clock->frameTime = 0.3;
    game.PlayUntil(State::WIN);
    EXPECT_EQ(opened, 5);
}

// The monument is an index into the row, with -1 for none reached. The label is the text expected
// on screen once the win has had 1.5 seconds to show.
TEST(Finish, TheRunnerStopsInViewAfterTheLastMonumentThatItOutgrows) {
    struct Case {
        int rings;
        int monument;
        const char* label;
    };
    for (const auto& [rings, monument, label] :
         {Case{1, -1, "1.3"}, {9, 0, "2"}, {200, 7, "35.5"}, {1500, 23, "9050"}}) {
        SCOPED_TRACE(rings);
        FinishGame game(ORDINARY_LEVEL);
        game.JumpToTheMonuments(rings);
        game.PlayUntil(State::WIN);
        game.Run(1.5f);
        EXPECT_EQ(game.Saved().SizeObjectiveReached, monument);
        // Indices start at 0, so reaching monument 7 means eight reports, and -1 means none.
        EXPECT_EQ(Reported("monument"), monument + 1);
        EXPECT_THAT(support::ShownTexts(), Contains(label));
        // Both the speed-up and the fog of the run have to be gone by now.
        EXPECT_EQ(engine::Time::Scale(), 1);
        EXPECT_FALSE(engine::RenderSettings::Current().fog);

        const engine::Camera& camera = *engine::Camera::Main();
        const Vec3 feet = CharacterModel::Instance()->Object().Position();
        // The part of the screen, in pixels, that the win screen leaves free. Feet and top of the
        // head must both fall inside it, so the whole figure is visible.
        const engine::Rect clearOfTheWinScreen = engine::Rect::FromCorners({50, 770}, {1030, 1580});
        for (const Vec3& point : {feet, feet + engine::UP * Library::GetPlayerHeight()}) {
            const Vec3 seen = camera.WorldToScreenPoint(point);
            EXPECT_TRUE(clearOfTheWinScreen.Contains(seen));
        }
    }
}

TEST(Finish, ARowOfOneMonumentIsWalkedLikeAnyOther) {
    // A row with a hole in it, as a damaged file may have, keeps the monuments that it names.
    for (const auto& [row, rings, reached] : {std::tuple{"[assets/monuments/hut]", 1, -1},
                                              {"[assets/monuments/hut]", 200, 0},
                                              {"[~, assets/monuments/hut]", 200, 0}}) {
        SCOPED_TRACE(row);
        SCOPED_TRACE(rings);
        FinishGame game(ORDINARY_LEVEL);
        // Replaces the row of the level's end in the template text. The new levels are taken up on
        // the way back to the menu below.
        game.ReplaceLevels(fmt::format("base: templates/game/level\n"
                                       "overrides: {{End/Monuments: {{SizeComparer: {{m_SizeObjectives: {}}}}}}}",
                                       row),
                           10);
        GameManager::Instance()->InMenu();
        game.Run(0.1f);
        // The empty entry is dropped, so the hut has index 0 in all three cases.
        ASSERT_EQ(FindComponent<SizeComparer>(engine::Search::IncludeInactive)->SizeObjectives().size(), 1u);
        game.JumpToTheMonuments(rings);
        game.PlayUntil(State::WIN);
        EXPECT_EQ(game.Saved().SizeObjectiveReached, reached);
        // The doors want more monuments to aim at, and say so; the walk itself goes as ever.
        const auto errors = game.TakeErrors();
        EXPECT_THAT(errors, Contains(testing::HasSubstr("no target height")));
        // The second character of the row tells the one with a hole. It must bring exactly one
        // complaint about an entry that names none.
        EXPECT_EQ(std::ranges::count_if(
                      errors, [](const std::string& error) { return error.find("names none") != std::string::npos; }),
                  row[1] == '~' ? 1 : 0);
    }
}

TEST(Finish, MonumentsStayUnlockedAndAreReportedOnce) {
    FinishGame game(ORDINARY_LEVEL);
    // Read before the walk, to show afterwards that the menu has the run's fog distance back.
    const float runFog = engine::RenderSettings::Current().fogEnd;
    game.JumpToTheMonuments(50);
    game.PlayUntil(State::WIN);
    game.session.ReturnToMenu();
    EXPECT_EQ(engine::RenderSettings::Current().fogEnd, runFog);

    const auto row = engine::FindComponents<SizeObjective>(engine::Search::IncludeInactive);
    // A fade of 1 marks a reached monument. Fifty rings reach index 2, so index 3 is still below
    // 1.
    EXPECT_EQ(row.at(2)->m_MeshRenderer->SharedMaterial()->GetFloat("_Fade"), 1);
    EXPECT_LT(row.at(3)->m_MeshRenderer->SharedMaterial()->GetFloat("_Fade"), 1);

    // A second walk with fewer rings must neither lower the saved index nor report the three
    // monuments again.
    game.JumpToTheMonuments(30);
    game.PlayUntil(State::WIN);
    EXPECT_EQ(game.Saved().SizeObjectiveReached, 2);
    EXPECT_EQ(Reported("monument"), 3);
}

TEST(Finish, ALongWalkIsSpedUpAndTheFigureOnTheWayIsRescued) {
    FinishGame game(ORDINARY_LEVEL);
    std::vector<bool> fastForwards;
    EndLevelSpeed::OnFastForward.Subscribe(&game.session, [&](bool on) { fastForwards.push_back(on); });
    game.JumpToTheMonuments(260);
    // Waits up to the given limit until the call for help is on screen exactly once; by then the
    // walk has to be sped up already.
    ASSERT_TRUE(game.RunUntil([] { return std::ranges::count(support::ShownTexts(), "HELP!") == 1; }, 20));
    EXPECT_GT(engine::Time::Scale(), 1.3f);

    game.PlayUntil(State::WIN);
    // Fast forward is switched on once and off once, and the call for help has gone by the win.
    EXPECT_THAT(fastForwards, ElementsAre(true, false));
    EXPECT_THAT(support::ShownTexts(), Not(Contains("HELP!")));
}

TEST(Finish, ALevelTornDownWhileSpedUpRestoresTime) {
    FinishGame game(ORDINARY_LEVEL);
    game.JumpToTheMonuments(1000);
    ASSERT_TRUE(game.RunUntil([] { return engine::Time::Scale() > 1.5f; }));
    // Leaves for the menu in the middle of the fast walk, so the walk never reaches the end where
    // it would slow down by itself.
    StateManager::Instance()->ChangeState(State::MENU);
    game.Run(0.2f);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

// Walks a bonus row in which three prizes are reached. They pay coins, but the saved monument
// stays at -1.
TEST(Finish, EachPrizeOfABonusLevelPaysOnceAndUnlocksNothing) {
    FinishGame game(BONUS_LEVEL);
    const int coins = game.Saved().coins;
    game.JumpToTheMonuments(70);
    // A second touch of a prize neither buzzes nor pays again.
    const auto& buzzes = engine::System<standins::HapticsStandIn>().m_Calls;
    std::set<const PhysicTrigger*> touched;
    for (const auto& prize : engine::FindComponents<BonusObjective>(engine::Search::IncludeInactive)) {
        PhysicTrigger& trigger = *prize->m_PlayerTrigger;
        trigger.TriggerEnter.Subscribe(&game.session, [&touched, &trigger, &buzzes](engine::Collider& body) {
            // The handler raises the trigger that it is listening to, so it is called again from
            // within itself. The set lets just the first call of a trigger through, which ends the
            // recursion.
            if (!touched.insert(&trigger).second) return;
            const std::size_t before = buzzes.Lines().size();
            trigger.TriggerEnter.Raise(body);
            EXPECT_EQ(buzzes.Lines().size(), before);
        });
    }
    game.PlayUntil(State::WIN);
    game.Run(4);

    EXPECT_EQ(touched.size(), 3u);
    // An index again: 2 is the third prize, in line with the three triggers touched.
    EXPECT_EQ(FindComponent<SizeComparer>()->ObjectiveToReach(), 2);
    // Measured against the coins held before the walk, and exactly three payments, although each
    // prize was touched twice.
    EXPECT_EQ(game.Saved().coins - coins, 3 * Library::Instance()->m_BonusLevelStackCurrencyToEarn);
    EXPECT_EQ(game.Saved().SizeObjectiveReached, -1);
    EXPECT_EQ(Reported("bonus/0002"), 1);
}

}  // namespace
}  // namespace sablewing::QXJ
