/*
 * Spawns small brick templates in a test app and checks how bricks are chained, filed by type,
 * picked by seed and varied. The Levels fixture registers the templates, Builder spawns a level
 * builder on them, and Varied runs one randomizer on a throwaway object. Expected results for a
 * seed come from replaying the same draws on the fixture's own generator, so the order of draws is
 * part of what is tested. Tester adds the component that steps through seeds and records the seed
 * of each level as it is triggered.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "geometry/RegisterGeometry.h"
#include "geometry/levels/LevelBuilderTesting.h"
#include "geometry/levels/SubstitutionLevelBuilder.h"
#include "support/Near.h"
#include "support/TestApp.h"

namespace Tarnwell::LevelBuilder {
namespace {

using engine::SceneObject;
using SeededRandom::LehmerRandom;
using support::NearPoint;
using testing::ElementsAre;

// Stands in for a game's own brick enum. It has to differ from Randomization, so that the lookup
// test can tell which of two marked enums was found.
enum class Kinds { Plain };
ENGINE_ENUM(Kinds, Plain)

std::string Names(const LevelBrickList& bricks) {
    std::string names;
    for (const auto& brick : bricks) names += brick->Object().Name();
    return names;
}

/// The letters of the children that are switched on.
std::string ActiveChildren(const SceneObject& parent) {
    std::string names;
    for (const SceneObject* child : parent.Children()) names += child->ActiveSelf() ? child->Name() : "";
    return names;
}

/// Bricks are named by a letter: A to C have type 1, D type 2, and X a type that the data lacks.
class Levels : public testing::Test {
protected:
    // The other bricks take End and Lanes from A through base. End lies 10 ahead and is turned by
    // 90 degrees, so a chain of bricks bends at each joint and a wrong rotation shows up as a
    // wrong position.
    Levels() {
        app.AddFile("A.yaml", R"(
            LevelBuilder.LevelBrick: {m_LevelBrickTypeIndex: 1, m_EndBrickTransform: ./End, m_LevelBrickRandomizers: [./Lanes]}
            children:
              - {name: End, position: [0, 0, 10], rotation: [0, 90, 0]}
              - name: Lanes
                LevelBrickRandomizer: {m_Randomization: SetActive, m_ObjectsToRandomize: [./*]}
                children: [{name: "0"}, {name: "1"}, {name: "2"}])");
        app.AddFile("B.yaml", "{base: A, name: B}");
        app.AddFile("C.yaml", "{base: A, name: C}");
        app.AddFile("D.yaml", "{base: A, name: D, LevelBuilder.LevelBrick: {m_LevelBrickTypeIndex: 2}}");
        app.AddFile("X.yaml", "{base: A, name: X, LevelBuilder.LevelBrick: {m_LevelBrickTypeIndex: 9}}");
        app.AddFile("Off.yaml", "{base: A, LevelBuilder.LevelBrick: {m_IncludeInProceduralGeneration: false}}");
        app.AddFile("Empty.yaml", "children: [{name: Placer, position: [1, 0, 0], LevelBrickPlacer: ~}]");
        app.AddFile("Short.yaml", "children: [{name: Placer, LevelBrickPlacer: {m_LevelBricks: [D]}}]");
        // X has a type without bricks in the builder's data, so a level made from Long holds three
        // bricks, not four.
        app.AddFile("Long.yaml", "children: [{name: Placer, LevelBrickPlacer: {m_LevelBricks: [A, X, D, A]}}]");
    }

    // The doubled braces in the YAML are fmt escapes; the single pair takes the bricks. Seed 500
    // is listed twice on purpose, and the entry for -1 probes the comparison of signed with
    // unsigned seeds.
    SubstitutionLevelBuilder& Builder(std::string_view bricks = "[{Key: 1, Value: [A, B, C]}, {Key: 2, Value: [D]}]") {
        constexpr auto YAML = R"(
            LevelBuilderTesting: {{m_LevelBuilder: .}}
            SubstitutionLevelBuilder:
              m_BricksData: {{m_LevelBrickTypeLevelBricks: {}}}
              m_LevelTemplate: Empty
              m_SubstitutionLevels: [Short, Long]
              m_SeedOverrider: [{{DefaultSeed: 500, NewSeed: 42}}, {{DefaultSeed: 500, NewSeed: 7}}, {{DefaultSeed: -1}}])";
        return *app.Spawn(fmt::format(YAML, bricks)).GetComponent<SubstitutionLevelBuilder>();
    }

    /// Applies a variation to all children of an object, with seed 0 unless another is given.
    SceneObject& Varied(std::string_view fields, std::string_view children, std::uint32_t seed = 0) {
        SceneObject& object = app.Spawn(fmt::format(
            "{{LevelBrickRandomizer: {{m_ObjectsToRandomize: [./*], {}}}, children: {}}}", fields, children));
        // Seeding comes right before the call, so the outcome depends on the seed alone. The
        // generator is left where Randomize stopped, which lets a test check how many draws were
        // spent.
        random.SetSeed(seed);
        object.GetComponent<LevelBrickRandomizer>()->Randomize(&random);
        return object;
    }

    support::TestApp app{RegisterGeometry};
    LehmerRandom random{0};
};

// X is inactive and Prop has no LevelBrick, so neither joins the list. A stands at the placer, (1,
// 0, 0). B stands at A's end, (1, 0, 10), facing right; its own end is 10 further to the right, so
// C stands at (11, 0, 10), facing back.
TEST_F(Levels, ThePlacerChainsBricksFromItsOwnPose) {
    auto& placer = *app.Spawn(R"(
        position: [1, 0, 0]
        LevelBrickPlacer:
        children: [{base: A}, {base: X, active: false}, {name: Prop}, {base: B}, {base: C}])")
                        .GetComponent<LevelBrickPlacer>();
    placer.GetLevelBricksInChildren();
    placer.PlaceBricks();
    // Copied, because the edits below change the placer's list while the test still needs the
    // first three bricks.
    const LevelBrickList bricks = placer.LevelBricks();
    ASSERT_EQ(Names(bricks), "ABC");
    EXPECT_TRUE(NearPoint(bricks[1]->Object().Position(), {1, 0, 10}));
    EXPECT_TRUE(NearPoint(bricks[2]->Object().Position(), {11, 0, 10}));
    EXPECT_TRUE(NearPoint(bricks[2]->Object().Forward(), -engine::FORWARD));

    LevelBrick& other = *app.Spawn("base: D").GetComponent<LevelBrick>();
    // D is not in the list yet, so this logs one error and leaves A, B, C as they were.
    placer.ReplaceBrick(other, *bricks[0]);
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(testing::HasSubstr(
                    "[LevelBuilder] The given level brick D not exist in the current list of m_LevelBricks")));
    // The list goes from ABC to ADC, then DC, then DCA. Index 2 equals the size at that moment and
    // appends; index 4 lies past the end of three bricks and throws.
    placer.ReplaceBrick(*bricks[1], other);
    placer.RemoveBrick(*bricks[0]);
    placer.InsertLevelBrickAtIndex(*bricks[0], 2);
    EXPECT_THROW(placer.InsertLevelBrickAtIndex(other, 4), std::out_of_range);
    app.Step();
    EXPECT_EQ(Names(placer.LevelBricks()), "DCA");
    // The replaced B is destroyed, while A outlived its removal and could be inserted again.
    EXPECT_FALSE(bricks[1]);
}

// Bricks end up under their own type, whatever key they came in with: D moves from 3 to 2, and C
// from 3 to 1. The null and the excluded Off are dropped, as are keys left without bricks. A is
// already under 1, so the A from key 3 adds nothing, but the B listed twice there stays twice.
TEST_F(Levels, CreatingABuilderCleansItsData) {
    const BricksData& data =
        *Builder("[{Key: 3, Value: [D, A, C]}, {Key: 1, Value: [B, ~, Off, A, B]}, {Key: 4, Value: []}]").m_BricksData;
    EXPECT_THAT(data.LevelBrickTypeLevelBricks().Keys(), ElementsAre(1, 2));
    EXPECT_EQ(Names(data.LevelBrickTypeLevelBricks()[1]), "BABC");
    EXPECT_TRUE(data.IsLevelBrickAlreadyImported(*engine::LoadTemplate("D").GetComponent<LevelBrick>()));
    EXPECT_FALSE(data.IsLevelBrickAlreadyImported(*engine::LoadTemplate("X").GetComponent<LevelBrick>()));
}

TEST_F(Levels, TheMainModulesEnumComesBeforeTheDemonstrations) {
    EXPECT_EQ(Builder().LevelBrickEnumType(), nullptr);
    const auto& other = engine::EnumInfoOf<LevelBrickRandomizer::Randomization>();
    // A mark from the runner template does not count. The main module's mark is made last and
    // still wins over the demo's.
    BricksData::LevelBrickEnumAttribute::Mark(other, LevelBuilder::RUNNER_TEMPLATE_ASSEMBLY);
    EXPECT_EQ(LevelBuilder::FindLevelBrickEnumType(), nullptr);
    BricksData::LevelBrickEnumAttribute::Mark(other, LevelBuilder::DEMO_ASSEMBLY);
    EXPECT_EQ(LevelBuilder::FindLevelBrickEnumType(), &other);
    BricksData::LevelBrickEnumAttribute::Mark(engine::EnumInfoOf<Kinds>(), LevelBuilder::MAIN_ASSEMBLY);
    EXPECT_EQ(Builder().LevelBrickEnumType(), &engine::EnumInfoOf<Kinds>());
}

// The draws run in this order: ten that are thrown away, one for the level, one for each brick,
// and then those of each brick's randomizer. Changing that order would give existing seeds
// different levels.
TEST_F(Levels, ASeedIsSpentInAFixedOrder) {
    SubstitutionLevelBuilder& builder = Builder();
    // With the last seed, the draw for the level rounds up to the number of levels.
    for (const std::uint32_t seed : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 25169951u}) {
        random.SetSeed(seed);
        for (int i = 0; i < 10; ++i) random.Value();
        // Compared with > 0 rather than == 1, since the draw can come out as 2; that too must give
        // Long, the last level.
        const bool isLong = random.Range(0, 2) > 0;
        std::string names;
        // The types of the bricks in Long without X, or in Short. D costs a draw although it is
        // the sole candidate.
        for (const char type : std::string_view(isLong ? "121" : "2")) {
            names += type == '1' ? "ABC"[random.Range(0, 3)] : "D"[random.Range(0, 1)];
        }

        const SceneObject& level = builder.CreateLevel(seed);
        EXPECT_EQ(level.Name(), fmt::format("{}_Seed:{}", isLong ? "Long" : "Short", seed));
        const LevelBrickList& bricks = level.GetComponentInChildren<LevelBrickPlacer>()->LevelBricks();
        ASSERT_EQ(Names(bricks), names);
        EXPECT_TRUE(NearPoint(bricks.back()->Object().Position(), isLong ? engine::Vec3(11, 0, 10) : engine::RIGHT));
        // The variations are drawn after all bricks have been picked, not brick by brick.
        for (const auto& brick : bricks) {
            // A first draw above 50 leaves all lanes on and spends nothing more. Otherwise a
            // second draw picks the one lane that stays.
            const std::string lanes = random.Range(0.0f, 100.0f) > 50 ? "012" : std::to_string(random.Range(0, 3));
            EXPECT_EQ(ActiveChildren(*brick->Object().Find("Lanes")), lanes) << seed;
        }
    }
}

TEST_F(Levels, OverridersReplaceSeedsAndOnlyTheLastLevelIsDestroyed) {
    SubstitutionLevelBuilder& builder = Builder();
    // As 32 bits this equals -1, yet the overrider for -1 must not match it.
    EXPECT_EQ(builder.GetSeed(4294967295), 4294967295);
    const engine::Ref<SceneObject> first = builder.CreateLevel(500, builder.Object());
    const engine::Ref<SceneObject> second = builder.CreateLevel(1);
    // The second call finds its level already gone and must not fall back to the first one. Seed
    // 500 became 42 and not 7, so the first matching overrider counts.
    builder.DestroyLevel();
    builder.DestroyLevel();
    EXPECT_FALSE(second);
    EXPECT_THAT(first->Name(), testing::EndsWith("_Seed:42"));
    EXPECT_EQ(first->Parent().Get(), &builder.Object());

    builder.m_SubstitutionLevels.clear();
    EXPECT_THROW(builder.CreateLevel(1), std::out_of_range);
}

TEST_F(Levels, SetActiveDependsOnTheNumberOfObjects) {
    constexpr auto SET_ACTIVE = "m_Randomization: SetActive";
    // With seed 0 the chance is met, so something changes in each of these cases. A lone object is
    // switched off. In a pair one stays on, and which one depends on the state found: a if both
    // were on, b if b was off. With three, the inverse flag switches off the picked a and keeps
    // the rest.
    EXPECT_EQ(ActiveChildren(Varied(SET_ACTIVE, "[{name: a}]")), "");
    EXPECT_EQ(ActiveChildren(Varied(SET_ACTIVE, "[{name: a}, {name: b}]")), "a");
    EXPECT_EQ(ActiveChildren(Varied(SET_ACTIVE, "[{name: a}, {name: b, active: false}]")), "b");
    EXPECT_EQ(ActiveChildren(
                  Varied("m_Randomization: SetActive, m_InverseSetActive: true", "[{name: a}, {name: b}, {name: c}]")),
              "bc");

    SceneObject& never = Varied("m_Randomization: SetActive, m_RandomizationPercentage: -1", "[{name: a}]", 5);
    EXPECT_EQ(ActiveChildren(never), "a");
    // At -1 percent nothing changes, but exactly one draw is still spent, so later draws do not
    // shift with the percentage.
    EXPECT_EQ(random.Current(), LehmerRandom(5).GetRandomUInt());
    // Without a generator the percentage is not heeded, and the object is switched off even at -1.
    never.GetComponent<LevelBrickRandomizer>()->Randomize(nullptr);
    EXPECT_EQ(ActiveChildren(never), "");
}

TEST_F(Levels, VariationsTurnExchangeAndMirror) {
    constexpr auto TURNED = "[{name: a, rotation: [0, 90, 0]}]";
    // The child faces right. A pitch of 90 degrees about its own x axis turns it face down, while
    // one about the world's x axis, along which it looks, leaves its direction alone.
    EXPECT_TRUE(
        NearPoint(Varied("m_Randomization: Rotate, m_Rotation: [90, 0, 0]", TURNED).Child(0).Forward(), -engine::UP));
    EXPECT_TRUE(
        NearPoint(Varied("m_Randomization: Rotate, m_Rotation: [90, 0, 0], m_Space: World", TURNED).Child(0).Forward(),
                  engine::RIGHT));

    // The last three flags stand for x, y and z. So x and z are exchanged while each object keeps
    // its y, and a's rotation passes to b.
    const SceneObject& pair =
        Varied("m_Randomization: Inverse, m_UsePositions: [true, true, false, true]",
               "[{name: a, position: [1, 2, 3], rotation: [0, 90, 0]}, {name: b, position: [4, 5, 6]}]");
    EXPECT_TRUE(NearPoint(pair.Child(0).Position(), {4, 2, 6}));
    EXPECT_TRUE(NearPoint(pair.Child(1).Position(), {1, 5, 3}));
    EXPECT_TRUE(NearPoint(pair.Child(1).Forward(), engine::RIGHT));

    // Mirroring a moves b from x = 2 to x = -2, but c at the bottom gets a positive scale back.
    // The object with the box collider ends up unmirrored too.
    const SceneObject& flipped = Varied(
        "m_Randomization: NegativeScale, m_UseScale: [false, true, false, false]",
        "[{name: a, children: [{name: b, position: [2, 0, 0], children: [{name: c}]}]}, {name: box, BoxCollider: ~}]");
    EXPECT_TRUE(NearPoint(flipped.Find("a")->LossyScale(), {-1, 1, 1}));
    EXPECT_TRUE(NearPoint(flipped.Find("a/b")->Position(), {-2, 0, 0}));
    EXPECT_TRUE(NearPoint(flipped.Find("a/b/c")->LossyScale(), engine::ONE));
    EXPECT_TRUE(NearPoint(flipped.Find("box")->LossyScale(), engine::ONE));
}

// Asserts at each trigger that exactly one placer exists, so the level before must be gone by
// then. A root named Short_Seed:5 adds "5 " to the seeds.
class Tester : public Levels {
protected:
    Tester() {
        tester.TestTriggered.Subscribe(&tester, [this] {
            const auto placers = engine::FindComponents<LevelBrickPlacer>();
            ASSERT_EQ(placers.size(), 1u);
            const std::string& name = placers[0]->Object().Root().Name();
            seeds += name.substr(name.find(':') + 1) + " ";
        });
    }

    // Builder needs the templates, which the base constructor has added by the time this member is
    // initialised.
    LevelBuilderTesting& tester = *Builder().GetComponent<LevelBuilderTesting>();
    std::string seeds;
};

// The first seed is shown at once and the next after a second, hence two after 1.5 seconds. The
// run ends by itself at 10. NextTest goes on to 11 even so, and -1 wraps to 4294967295.
TEST_F(Tester, ShowsOneSeedASecondToTheEndOfTheRun) {
    tester.StartTest();
    app.Run(1.5f);
    EXPECT_EQ(seeds, "1 2 ");
    EXPECT_TRUE(tester.IsTesting());
    app.Run(10);
    EXPECT_FALSE(tester.IsTesting());
    EXPECT_FALSE(tester.CanNextTest());
    tester.NextTest();
    tester.TriggerTest(-1);
    EXPECT_EQ(seeds, "1 2 3 4 5 6 7 8 9 10 11 4294967295 ");
}

// Each of the four calls shows a level: 1, 2, back to 1, and 1 again because the run has no
// earlier seed. Nothing is added in the next three seconds, so stepping back has ended the
// automatic run.
TEST_F(Tester, StopsEvenAfterASecondStart) {
    tester.StartTest();
    tester.StartTest();
    tester.PreviousTest();
    tester.PreviousTest();
    app.Run(3);
    EXPECT_EQ(seeds, "1 2 1 1 ");

    tester.ResetTest();
    EXPECT_FALSE(tester.TestStarted());
    EXPECT_FALSE(engine::FindComponent<LevelBrickPlacer>());
}

// The cases build on each other, as the run keeps its widened bounds. It starts as seeds 1 to 10;
// 15 moves the end, and 0 moves the start, which gives 16 seeds. INT_MIN would need more than an
// int can count, so the count stops at INT_MAX. Choosing a seed creates no level.
TEST_F(Tester, WidensTheRunToHoldASeed) {
    const auto runWith = [&](int seed) {
        tester.SetSeed(seed);
        EXPECT_EQ(tester.CurrentSeed(), seed);
        return std::pair(tester.CurrentTestIndex(), tester.TestCount());
    };
    EXPECT_EQ(runWith(5), std::pair(4, 10));
    EXPECT_EQ(runWith(15), std::pair(14, 15));
    EXPECT_EQ(runWith(0), std::pair(0, 16));
    EXPECT_EQ(runWith(INT_MIN), std::pair(0, INT_MAX));
    EXPECT_EQ(seeds, "");
}

}  // namespace
}  // namespace Tarnwell::LevelBuilder
