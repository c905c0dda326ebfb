/*
 * Checks that a level's number alone decides its bricks, their colours and their mirroring.
 * UseTable puts a small brick table in place of the game's own, OpenLevel builds the level from
 * it, and LevelInfo then holds the bricks laid. Layout and Details turn those into a line such as
 * "Start:Y Ring:GYR End". They mostly read which objects are active and where they stand, so the
 * comparison covers the spawned scene as well as the draws.
 */
#include <gmock/gmock.h>

#include "run/Track.h"
#include "run/finish/FinishLineBehaviour.h"
#include "run/level/ColorLevelBrick.h"
#include "run/level/LevelBrick.h"
#include "run/level/LevelCreator.h"
#include "run/level/LevelInfo.h"

namespace sablewing::QXJ {
namespace {

// Rows that both tables share. The text starts with a line break and keeps the list's indent, and
// rows appended to it must do the same to stay in one list.
constexpr std::string_view FIXED_ROWS = R"(
    - {m_Type: Start, m_Bricks: [templates/bricks/start]}
    - {m_Type: End, m_Bricks: [templates/bricks/end]}
    - {m_Type: Key, m_Bricks: [templates/bricks/key]})";

void UseTable(Track& game, std::string_view rows) {
    // Braces are doubled because the text passes through fmt::format. The layouts expected below
    // fit 8 bricks plus one for every 5 levels, at most 12, between the start and the end with a
    // key counted in: level 13 has 10, level 17 has 11 and level 29 has 12.
    game.Levels().m_LevelMainCreator = game.Spawn(fmt::format(R"(
LevelCreator: {{m_LevelGenerator: ., m_CurrentLevelBricksCount: 8, m_LevelBricksMaxCount: 12, m_IncreaseLevelBricksCountLevelModulo: 5}}
LevelGenerator:
  m_LevelBricks:{}{})",
                                                              FIXED_ROWS, rows))
                                           .GetComponent<LevelCreator>();
}

// One letter is enough because the gameplay colours begin with different ones: G, R and Y.
char Initial(GameplayColors color) {
    return engine::EnumName(color).front();
}

/// The colour that each of three places shows, or a dash.
std::string ColorsAt(const std::function<bool(const std::string& color, int place)>& shows) {
    // A place that no colour claims keeps its dash, so "Y-R" is a row with its middle empty.
    std::string text = "---";
    for (GameplayColors color : ALL_GAMEPLAY_COLORS) {
        for (int place = 0; place < 3; ++place) {
            if (shows(engine::EnumName(color), place)) text[place] = Initial(color);
        }
    }
    return text;
}

/// What the draws made of a brick.
std::string Details(const LevelBrick& brick) {
    const auto layout = brick.Object().Find("Layout");
    // Looks at the whole chain of parents, so a piece under a hidden one counts as hidden.
    const auto isShown = [&](const std::string& path) { return layout->Find(path)->ActiveInHierarchy(); };
    const auto gate = brick.GetComponent<ColorLevelBrick>();
    switch (brick.m_LevelBrickType) {
        case LevelBrickType::Start:
        case LevelBrickType::SimpleColorChanger:
            // The braces make a string of this one character.
            return {Initial(gate->FirstGameplayColor())};
        case LevelBrickType::DoubleColorChanger:
            return {Initial(gate->FirstGameplayColor()), Initial(gate->SecondGameplayColor())};
        case LevelBrickType::Ring:
            return ColorsAt([&](const std::string& color, int lane) {
                // Here a colour's object is moved to its lane. Lanes 0, 1 and 2 stand at -1.5, 0
                // and 1.5, and the comparison is exact.
                return isShown(color) && layout->Find(color)->Position().x == (lane - 1) * 1.5f;
            });
        case LevelBrickType::RingZ:
            return ColorsAt([&](const std::string& color, int lane) {
                // Here the objects stay put, and each colour has one part for each of the three
                // places.
                return isShown(color + std::array{"/Diagonal", "/Middle", "/Outside"}[lane]);
            });
        case LevelBrickType::RingBig:
            return ColorsAt([&](const std::string& color, int slot) {
                // The other way round from RingZ: the slot comes first in the path and the colour
                // below it.
                return isShown(std::array{"A/", "B/", "C/"}[slot] + color);
            });
        case LevelBrickType::WallSimple:
            // The digit is the template's place in the row's m_Bricks, and "m" marks a wall
            // mirrored by a negative width.
            return std::string(brick.Object().Name() == "wall_side" ? "0" : "1") +
                   (layout->LocalScale().x < 0 ? "m" : "");
        case LevelBrickType::Diamond:
            // Neither Left nor Middle being shown is taken to mean the third lane.
            return isShown("Left") ? "0" : isShown("Middle") ? "1" : "2";
        default:
            return {};
    }
}

std::string Layout() {
    std::string text;
    for (const auto& brick : LevelInfo::Instance()->LevelBricks()) {
        // End and Key have no details and so get no colon.
        const std::string details = Details(*brick);
        text += (text.empty() ? "" : " ") + engine::EnumName(brick->m_LevelBrickType) + (details.empty() ? "" : ":") +
                details;
    }
    return text;
}

TEST(LevelCreator, LaysOutEachLevelDrawForDraw) {
    // Worked out apart from the game's code. The generator's last state pins the number of draws too.
    const struct {
        int level;
        std::uint32_t lastState;
        std::string_view layout;
    } cases[] = {
        {13, 1183239117u,
         "Start:Y Ring:GYR RingZ:YGR DoubleColorChanger:RY RingBig:RYG Ring:Y-R Diamond:2 WallSimple:1 "
         "SimpleColorChanger:G Ring:YGR RingZ:GYR End"},
        {14, 125706126u,
         "Start:Y Ring:GYR RingZ:Y-R SimpleColorChanger:G RingBig:GYR Diamond:2 DoubleColorChanger:RY Key Ring:YRG "
         "Ring:RGY SimpleColorChanger:G End"},
        {17, 3519491217u,
         "Start:R Ring:G-R RingZ:R-- DoubleColorChanger:GR RingZ:R-Y RingBig:GRY Diamond:0 DoubleColorChanger:RY "
         "RingZ:RYG Diamond:2 Diamond:2 RingZ:R-Y End"},
        {22, 957686038u,
         "Start:G Ring:-GR RingZ:GYR DoubleColorChanger:RY WallSimple:0m Diamond:2 DoubleColorChanger:GY Diamond:0 Key "
         "RingZ:YGR SimpleColorChanger:R Diamond:2 Ring:YRG End"},
        {29, 213725021u,
         "Start:Y Ring:G-Y Ring:-YG DoubleColorChanger:GY RingZ:GYR Diamond:0 Diamond:0 SimpleColorChanger:R "
         "RingBig:RYG SimpleColorChanger:Y RingZ:YGR DoubleColorChanger:GR Diamond:0 End"},
        {38, 872462758u,
         "Start:G Ring:RYG RingZ:GYR DoubleColorChanger:GR RingZ:GYR DoubleColorChanger:GR Ring:RYG "
         "SimpleColorChanger:Y Key WallSimple:1 RingBig:YGR Ring:R-Y RingZ:Y-R End"},
        {43, 3894161707u,
         "Start:Y Ring:GYR RingZ:Y-- Diamond:2 DoubleColorChanger:GY RingBig:GYR Diamond:0 Diamond:0 "
         "SimpleColorChanger:R WallSimple:0m SimpleColorChanger:G WallSimple:1m DoubleColorChanger:GR End"},
        {101, 906879909u,
         "Start:G Ring:RYG Ring:YGR WallSimple:0m RingBig:GYR SimpleColorChanger:Y Ring:GYR Diamond:2 Key "
         "SimpleColorChanger:R RingZ:R-- WallSimple:0 DoubleColorChanger:GY End"},
    };

    Track game;
    // An m_MaxCount of 0 sets no limit: level 43 has two walls. RingBig with 1 appears at most
    // once in a level, and an m_RepeatCount of 2 lets a type follow itself, as the two diamonds in
    // a row of level 17 do.
    UseTable(game, R"(
    - {m_Type: Ring, m_RepeatCount: 2, m_Bricks: [templates/bricks/ring]}
    - {m_Type: RingZ, m_Bricks: [templates/bricks/ring_z]}
    - {m_Type: SimpleColorChanger, m_Bricks: [templates/bricks/gate]}
    - {m_Type: DoubleColorChanger, m_MaxCount: 2, m_Bricks: [templates/bricks/gate_double]}
    - {m_Type: RingBig, m_MaxCount: 1, m_Bricks: [templates/bricks/ring_big]}
    - {m_Type: WallSimple, m_MaxCount: 0, m_Bricks: [templates/bricks/wall_side, templates/bricks/wall_middle]}
    - {m_Type: Diamond, m_RepeatCount: 2, m_Bricks: [templates/bricks/diamond_lane]})");
    // The second round opens every level again after all the others, so anything carried over from
    // an earlier level would change its layout or its last state.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [level, lastState, layout] : cases) {
            game.OpenLevel(level);
            EXPECT_EQ(Layout(), layout) << "level " << level;
            EXPECT_EQ(game.Levels()._LehmerRandom().Current(), lastState) << "level " << level;
            // The size of "Start" counts the closing null, giving 6. That skips the five letters
            // and the colon and lands on the start brick's colour, which the runner has to wear.
            EXPECT_EQ(Initial(game.Runner().Color()), layout[std::size("Start")]) << "level " << level;
            // Holds for every level opened, so the track does not creep forward from one to the
            // next.
            EXPECT_EQ(LevelInfo::Instance()->StartPoint()->Position(), engine::Vec3());
        }
    }
}

TEST(LevelCreator, EndsTheLevelEarlyWhenNoRowFits) {
    Track game;
    // Neither row has an m_RepeatCount, and there are no gates or walls to put between the rings.
    UseTable(game, R"(
    - {m_Type: Ring, m_Bricks: [templates/bricks/ring]}
    - {m_Type: RingZ, m_Bricks: [templates/bricks/ring_z]})");
    game.OpenLevel(13);

    // Start and End leave two bricks between them, where level 13 had ten with the fuller table.
    // The finish must still be laid, so that the short level can be completed, and the shortage is
    // logged.
    EXPECT_EQ(LevelInfo::Instance()->LevelBricks().size(), 4u);
    EXPECT_TRUE(LevelInfo::Instance()->EndPoint()->GetComponent<FinishLineBehaviour>());
    EXPECT_TRUE(game.Logged("ran out of bricks"));
}

}  // namespace
}  // namespace sablewing::QXJ
