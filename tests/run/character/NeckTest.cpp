/*
 * Drives the ring neck through a running Stage, and the SmoothDamper on small scenes spawned from
 * text. The neck tests set a ring count, add or remove rings, let the stage run, then compare the
 * reported RingNeckChange, the capacity and Stage::IsWhole. The damper tests move a root, step the
 * app, and compare the followers with engine::SmoothDamp worked out alongside. Cases of a table
 * often share one stage, so they put the ring count back themselves before they act.
 */
#include <gmock/gmock.h>

#include "core/pooling/ObjectPool.h"
#include "engine/render/Renderer.h"
#include "run/Stage.h"
#include "run/character/RingNeckPoolManager.h"
#include "run/character/SmoothDamper.h"
#include "run/elements/ColorChangerTrigger.h"
#include "run/fever/FeverMode.h"
#include "run/skins/InGameCharacterSkin.h"

namespace sablewing::QXJ {
namespace {

using engine::Vec3;

// One request gives exactly one report, and its last field carries the asked amount with its sign.
// A removal of more rings than there are, such as 3 from 2, is reported as a default-constructed
// RingNeckChange.
TEST(Neck, ReportsEachRequestAndEndsWhole) {
    struct Case {
        int before, change;
        bool byObstacle;
        RingNeckChange expected;
        int capacity;
    };
    // The cases share a stage, so the capacity column is to be read in order: 60 holds until a
    // case needs a 61st ring. The last case stops at 1500 although the reported count is 40 + 1960
    // = 2000.
    const Case cases[] = {
        {5, 3, false, {true, true, 8, false, 3}, 60},
        {5, -2, false, {false, true, 3, false, -2}, 60},
        {20, -7, true, {false, true, 13, true, -7}, 60},
        {2, -3, true, {}, 60},
        {0, -1, false, {}, 60},
        {0, 1, false, {true, true, 1, false, 1}, 60},
        {9, 0, false, {false, true, 9, false, 0}, 60},
        {60, 1, false, {true, true, 61, false, 1}, 61},
        {40, 1960, false, {true, false, 2000, false, 1960}, 1500},
    };
    Stage stage;
    std::vector<RingNeckChange> changes;
    stage.Neck().OnRingNeckChanged.Subscribe(stage.session, [&](const RingNeckChange& c) { changes.push_back(c); });
    for (const Case& test : cases) {
        // The sign in the format names a case as, for example, "5 +3" or "5 -2".
        SCOPED_TRACE(fmt::format("{} {:+}", test.before, test.change));
        stage.SetRings(test.before);
        // Cleared after SetRings, so that a report caused by the preparation is not counted as the
        // case's own.
        changes.clear();
        // A change of 0 also goes through AddRingNeck, yet its report has false as the first
        // field.
        if (test.change >= 0) {
            stage.Neck().AddRingNeck(test.change, false);
        } else {
            // The table holds losses as negative numbers while the call takes a positive count. It
            // returns true even when more rings are asked for than the neck has.
            EXPECT_TRUE(stage.Neck().TryRemoveRingNeck(-test.change, test.byObstacle));
        }
        // The second lets the neck settle before IsWhole looks at it, and gives a late duplicate
        // report time to arrive, which ElementsAre would then refuse.
        stage.Run(1);
        EXPECT_THAT(changes, testing::ElementsAre(test.expected));
        EXPECT_EQ(stage.Neck().RingMaxCount(), test.capacity);
        EXPECT_TRUE(Stage::IsWhole(stage.Neck()));
    }
    // Checked once for the whole table, so the growth to 1500 has to pass without this message
    // too.
    EXPECT_FALSE(stage.Logged("Instanciating at runtime"));
}

// With a minimum of 1, taking 2 or 3 from 2 rings leaves 1 ring either way. The report still
// carries the asked amount, -2 or -3, and its second field is true for the 2 but false for the 3.
TEST(Neck, KeepsItsMinimum) {
    Stage stage;
    // Keeps just the newest report, so whatever SetRings causes is overwritten by the removal.
    RingNeckChange last;
    stage.Neck().OnRingNeckChanged.Subscribe(stage.session, [&](const RingNeckChange& change) { last = change; });
    stage.Neck().m_MinRingCount = 1;
    for (int removed : {2, 3}) {
        stage.SetRings(2);
        stage.Neck().TryRemoveRingNeck(removed, false);
        EXPECT_EQ(last, (RingNeckChange{false, removed == 2, 1, false, -removed}));
    }
}

TEST(Neck, IsAsTallAsTheGameSaysAndTakesARingWithinAThirdOfASecond) {
    Stage stage;
    for (int rings : {0, 10, 59}) {
        stage.SetRings(rings);
        stage.Neck().AddRingNeck(1, false);
        stage.Run(1 / 3.0f);
        // Indices start at 0, so after adding one ring to a neck of 10, index 10 is the new ring.
        EXPECT_TRUE(stage.Neck().RingNecks()[rings]->IsShown());
        stage.Run(0.3f);
        // The head's position plus 0.38 has to agree with the height that the game computes from
        // the ring count, within 0.09.
        EXPECT_NEAR(stage.HeadObject().Position().y + 0.38f, Library::GetPlayerHeight(), 0.09f);
    }
}

// Two waves are started 0.4 seconds apart and then 4 rings are taken, which leaves 20 + 2 - 4 =
// 18. The three seconds that follow give the older waves time to reach places where rings have
// gone.
TEST(Neck, ALostRingIsNotShownByAnOlderWave) {
    Stage stage;
    Library::Instance()->m_MexicanWaveDelay = 0.1f;
    stage.SetRings(20);
    for (int wave = 0; wave < 2; ++wave) {
        stage.Neck().AddRingNeck(1, false);
        stage.Run(0.4f);
    }
    stage.Neck().TryRemoveRingNeck(4, false);
    stage.Run(3);
    EXPECT_TRUE(Stage::IsWhole(stage.Neck()));
}

// Each round grows the neck by 90 rings and then starts afresh, so rings that were not handed back
// would raise the pool's busy count from round to round.
TEST(Neck, RingsComeBackFromThePoolReadyForAWave) {
    Stage stage;
    for (int level = 0; level < 4; ++level) {
        stage.Neck().AddRingNeck(90, false);
        stage.Retry();
        EXPECT_EQ(RingNeckPoolManager::Instance()->m_RingPool_Remote->BusyCount(), Library::MaxNeckCount);
        // Inactive objects are included, so a hidden head left over from an earlier level would be
        // counted too.
        EXPECT_EQ(engine::FindComponents<Head>(engine::Search::IncludeInactive).size(), 1u);
    }
    // After four rounds these rings have been through the pool, and they still have to end up
    // whole.
    stage.Neck().AddRingNeck(90, false);
    stage.Run(1);
    EXPECT_TRUE(Stage::IsWhole(stage.Neck()));
}

// Follows the ring and runner materials through a gate before fever, one during it, the end of
// fever and one more gate. The gate passed during fever matters most: the rings take its colour
// when fever ends, but the runner keeps the earlier one.
TEST(Neck, GatesRepaintItAndTheRunnerOutsideFeverWhoseEndRepaintsOnlyTheRings) {
    Stage stage;
    const Library& library = *Library::Instance();
    CharacterSkin& skin = stage.Runner().InGameCharacterSkin();
    // The search works by side effect: the predicate puts each skin on the runner and stops at the
    // first whose helmet uses the material of the runner's colour. That skin is then still worn,
    // and the rest of the test relies on it.
    const auto colored = std::ranges::find_if(library.m_CharacterSkins, [&](const auto& body) {
        skin.InitializeCharacterSkin(*body);
        return skin.m_HelmetRoot->GetComponentInChildren<engine::MeshRenderer>()->SharedMaterials().at(0) ==
               library.GetMaterialByGameplayColor(stage.Runner().Color());
    });
    // Without a match the helmet could not show a repaint, and the checks below would mean
    // nothing.
    ASSERT_NE(colored, library.m_CharacterSkins.end());
    stage.Step();

    const auto ring = [&] { return stage.Neck().RingNecks()[2]->m_Renderers[0]->SharedMaterial(); };
    // Face and helmet go into a set, so comparing it with a set of one material demands that both
    // carry that material.
    const auto runner = [&] {
        return std::set{stage.HeadObject().Find("Face")->GetComponent<engine::Renderer>()->SharedMaterial(),
                        skin.m_HelmetRoot->GetComponentInChildren<engine::MeshRenderer>()->SharedMaterials().at(0)};
    };
    ColorChangerTrigger::OnColorChangerIsTrigger.Raise(GameplayColors::Yellow, false);
    EXPECT_EQ(ring(), library.m_GameplayMaterials[2]);
    EXPECT_EQ(runner(), std::set{library.m_GameplayMaterials[2]});

    stage.Runner().FeverMode().StartFeverMode();
    ColorChangerTrigger::OnColorChangerIsTrigger.Raise(GameplayColors::Red, true);
    EXPECT_EQ(ring(), library.m_FeverMaterial);
    EXPECT_EQ(runner(), std::set{library.m_GameplayMaterials[2]});
    // During fever the obstacle's removal is refused, so it returns false and the 5 rings stay.
    EXPECT_FALSE(stage.Neck().TryRemoveRingNeck(3, true));
    EXPECT_EQ(stage.Neck().RingCount(), 5);

    stage.Runner().FeverMode().StopFeverMode();
    // Red was raised during fever, so the rings now show it, while the runner stays yellow until
    // the next gate.
    EXPECT_EQ(ring(), library.m_GameplayMaterials[0]);
    EXPECT_EQ(runner(), std::set{library.m_GameplayMaterials[2]});

    ColorChangerTrigger::OnColorChangerIsTrigger.Raise(GameplayColors::Green, false);
    EXPECT_EQ(ring(), library.m_GameplayMaterials[1]);
    EXPECT_EQ(runner(), std::set{library.m_GameplayMaterials[1]});
}

// Plays real levels in two styles and checks the neck on each frame where it has been at rest for
// a second. A change of count or an active head smoother restarts that second.
TEST(Neck, IsWholeAfterEveryChangeInRealLevels) {
    for (player::Style style : {player::Style::good, player::Style::careless}) {
        support::Game game(style);
        game.session.Boot(6);
        int count = 0;
        float changedAt = 0;
        int checks = 0;
        game.session.afterEachFrame = [&] {
            const auto neck = CharacterNeckController::Instance();
            if (!neck || game.CurrentState() != State::INGAME) return;
            const bool isHanging = neck->m_HeadSmoother->m_IsActive;
            // std::exchange stores the new count and returns the old one, so the comparison is
            // true just on the frame where the count changed.
            if (std::exchange(count, neck->RingCount()) != neck->RingCount() || isHanging)
                changedAt = engine::Time::Now();
            // Stops checking after the first failure, which would otherwise be repeated on each
            // later frame.
            if (engine::Time::Now() - changedAt < 1 || HasFailure()) return;
            EXPECT_TRUE(Stage::IsWhole(*neck)) << "at z " << Stage::Feet().z;
            ++checks;
        };
        for (int attempt = 0; attempt < 6; ++attempt) game.session.Play();
        // Guards against a pass in which the conditions above skipped nearly all frames.
        EXPECT_GT(checks, 1000);
    }
}

TEST(Neck, DeveloperKeysWorkOnlyInDevelopmentBuilds) {
    for (bool development : {false, true}) {
        Stage stage("", {.isDevelopmentBuild = development});
        stage.PressKey(engine::Key::A);
        stage.PressKey(engine::Key::M);
        EXPECT_EQ(stage.Neck().RingCount(), development ? 6 : 5);
        EXPECT_EQ(stage.Runner().InFeverMode(), development);
    }
}

// The damping time grows along the chain: 0.1 * (0.5 * i + 1) gives 0.1, 0.15 and 0.2 seconds for
// the three links. Z has no damping, so it follows the root at once.
TEST(SmoothDamper, LagsMoreAlongTheChainAndKeepsItsRestWhenRefilled) {
    support::TestApp app(RegisterShipped);
    auto& scene = app.Spawn(R"(
children:
  - name: Root
    SmoothDamper:
      {m_AutoInitialize: true, m_AutoUpdate: true, m_UseNeckControllerInstance: false, m_Followers: [/Links/*],
       m_XDamping: &lag {m_UseDamping: true, m_DampingFactor: 0.1, m_MultiplierDampingFactor: 0.5}, m_YDamping: *lag}
  - {name: Links, children: [{name: Link, position: [0, 1, 0], repeat: {count: 3, step: [0, 1, 0]}}]}
)");
    SmoothDamper& chain = *scene.GetComponentInChildren<SmoothDamper>();
    chain.Object().SetPosition({1, 0.5f, 2});
    app.Step();
    for (int i = 0; i < 3; ++i) {
        float velocity = 0;
        const Vec3 position = chain.m_Followers[i]->Position();
        EXPECT_NEAR(position.x, engine::SmoothDamp(0, 1, velocity, 0.1f * (0.5f * i + 1), 1 / 60.0f), 1e-5);
        EXPECT_FLOAT_EQ(position.z, 2);
    }
    // The root has jumped to x = 1 while the first link is still near 0, so the link leans back
    // towards negative x.
    EXPECT_LT(chain.m_Followers[0]->Up().x, -0.5f);

    // Refilled while the links are still displaced. The third link must return to its height of 3
    // above the root, 0.5 + 3 = 3.5, rather than take its present place as its rest.
    chain.Fill(chain.m_Followers);
    app.Run(3);
    EXPECT_NEAR(glm::distance(chain.m_Followers[2]->Position(), Vec3(1, 3.5f, 2)), 0, 1e-3);

    chain.Active(false);
    chain.Object().SetPosition({});
    app.Step();
    // Z is undamped, so a single update would have brought the link to 0; staying at 2 shows that
    // the inactive chain did nothing.
    EXPECT_FLOAT_EQ(chain.m_Followers[2]->Position().z, 2);
}

TEST(SmoothDamper, AFollowerKeepsItsWorldSpeedWhileTheRootTurns) {
    support::TestApp app(RegisterShipped);
    auto& scene = app.Spawn(R"(
children:
  - name: Root
    SmoothDamper:
      {m_AutoInitialize: true, m_AutoUpdate: true, m_UseNeckControllerInstance: false, m_Followers: [/Link],
       m_XDamping: {m_UseDamping: true, m_DampingFactor: 0.2}}
  - {name: Link, position: [0, 1, 0]}
)");
    SmoothDamper& chain = *scene.GetComponentInChildren<SmoothDamper>();
    engine::SceneObject& link = *chain.m_Followers[0];
    const float delta = 1 / 60.0f;
    chain.Object().SetPosition({1, 0, 0});
    app.Step();
    // Carried from this SmoothDamp call into the next one below, just as the follower has to carry
    // its own speed between frames.
    Vec3 velocity{0};
    EXPECT_NEAR(link.Position().x, engine::SmoothDamp(Vec3(0), Vec3(1, 0, 0), velocity, 0.2f, delta).x, 1e-5);

    // A quarter turn puts the old sway across the root's forward axis, which is not damped: the sway itself goes on
    // along the world's x, rather than snapping to the rest.
    chain.Object().SetRotation(engine::FromEuler({0, 90, 0}));
    app.Step();
    // Start and target are both 0, so the result comes from the leftover velocity alone.
    const float drift = engine::SmoothDamp(Vec3(0), Vec3(0), velocity, 0.2f, delta).x;
    // Keeps the drift large enough for the next check to tell it from a snap to the rest.
    EXPECT_GT(drift, 0.01f);
    EXPECT_NEAR(link.Position().x, 1 + drift, 1e-5);
    EXPECT_NEAR(link.Position().z, 0, 1e-5);

    app.Run(3);
    EXPECT_NEAR(glm::distance(link.Position(), Vec3(1, 1, 0)), 0, 1e-3);
}

// Followers under parents of their own, each moved, turned or scaled, go where followers under none go.
TEST(SmoothDamper, FollowersTakeTheSameWorldPosesWhateverTheirParents) {
    // Both settings of m_IsOptimized have to give the same poses.
    for (const char* optimized : {"false", "true"}) {
        SCOPED_TRACE(optimized);
        support::TestApp app(RegisterShipped);
        const std::string chain = fmt::format(
            "m_AutoInitialize: true, m_AutoUpdate: true, m_UseNeckControllerInstance: false, m_IsOptimized: {}, "
            "m_XDamping: {{m_UseDamping: true, m_DampingFactor: 0.1, m_MultiplierDampingFactor: 0.5}}, "
            "m_ZDamping: {{m_UseDamping: true, m_DampingFactor: 0.05}}",
            optimized);
        auto& scene = app.Spawn(fmt::format(R"(
children:
  - {{name: Plain, SmoothDamper: {{{0}, m_Followers: [/PlainLinks/*]}}}}
  - {{name: PlainLinks, children: [{{name: Link, position: [0, 1, 0], repeat: {{count: 5, step: [0, 1, 0]}}}}]}}
  - {{name: Parented, SmoothDamper: {{{0}, m_Followers: [/Links/*]}}}}
  - {{name: Links, children: [{{name: Link, position: [0, 1, 0], repeat: {{count: 5, step: [0, 1, 0]}}}}]}}
  - {{name: A, position: [2, 0, 1], rotation: [0, 90, 0]}}
  - {{name: B, position: [-1, 3, 0], rotation: [20, 0, 10], scale: [1.5, -2, 0.5]}}
)",
                                            chain));
        SmoothDamper& plain = *scene.Find("Plain")->GetComponent<SmoothDamper>();
        SmoothDamper& parented = *scene.Find("Parented")->GetComponent<SmoothDamper>();
        // Two side by side under one parent, then a parent each, then none.
        const std::array<const char*, 5> parents{"A", "A", "B", "A", ""};
        for (std::size_t i = 0; i < parents.size(); ++i) {
            // The world pose is kept, so both chains begin with their links in the same places; B
            // even mirrors its children with a negative scale.
            if (*parents[i]) parented.m_Followers[i]->SetParent(scene.Find(parents[i]), engine::Keep::WorldPose);
        }
        parented.Fill(parented.m_Followers);
        for (int frame = 0; frame < 30; ++frame) {
            // A weaving path that also moves forward and turns 3 degrees a frame, reaching z = 2.9
            // and 87 degrees on the last frame.
            const Vec3 place(std::sin(static_cast<float>(frame) * 0.3f), 0, 0.1f * static_cast<float>(frame));
            const engine::Quat turn = engine::FromEuler({0, 3.0f * static_cast<float>(frame), 0});
            for (SmoothDamper* chain : {&plain, &parented}) {
                chain->Object().SetPosition(place);
                chain->Object().SetRotation(turn);
            }
            app.Step();
        }
        for (std::size_t i = 0; i < parents.size(); ++i) {
            SCOPED_TRACE(i);
            const engine::SceneObject& alone = *plain.m_Followers[i];
            const engine::SceneObject& under = *parented.m_Followers[i];
            EXPECT_LT(glm::distance(under.Position(), alone.Position()), 1e-4f);
            EXPECT_LT(glm::distance(under.Up(), alone.Up()), 1e-4f);
            // Two chains that never moved would agree as well, so the plain one must have left its
            // starting place.
            EXPECT_GT(glm::distance(alone.Position(), Vec3(0, static_cast<float>(i + 1), 0)), 0.5f);
        }
    }
}

}  // namespace
}  // namespace sablewing::QXJ
