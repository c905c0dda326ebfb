/*
 * Builds a level by drawing rows from the generator's table and having each chosen brick spawned
 * at once, so the order of calls is the order on the track. CreateNewLevel copies the table, then
 * runs AddStart, AddMiddle and the end brick. In the middle, a drawn row passes the repetition and
 * gate rules or is replaced, and UseRow then spends one of its uses and spawns it. The current
 * type, its run length and the road's colours carry over from brick to brick.
 */
#include "run/level/LevelCreator.h"

#include "run/character/CharacterModel.h"
#include "run/finish/FinishLineBehaviour.h"
#include "run/flow/Data.h"
#include "run/level/LevelBrick.h"
#include "run/level/LevelInfo.h"
#include "run/level/LevelManager.h"
#include "run/pet/PetModel.h"

namespace sablewing::QXJ {

using Row = LevelGenerator::Brick;

namespace {

bool TossCoin() {
    return LayoutRandom().Range(0.0f, 1.0f) > 0.5f;
}

GameplayColors DrawColor() {
    return ALL_GAMEPLAY_COLORS[LayoutRandom().Index(ALL_GAMEPLAY_COLORS.size())];
}

/// Draws until an index fits, as one must. Some very large seeds only ever give a few values: then the first that fits.
std::size_t DrawFitting(std::size_t count, const std::function<bool(std::size_t)>& fits) {
    constexpr int MAX_DRAWS = 1000;
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        if (const std::size_t index = LayoutRandom().Index(count); fits(index)) return index;
    }
    // Ends only if some index fits, so callers must make sure of that; DrawRow tests it
    // beforehand.
    std::size_t index = 0;
    while (!fits(index)) ++index;
    return index;
}

/// A colour that is neither of the two.
GameplayColors ChangeDoubleColor(GameplayColors color1, GameplayColors color2) {
    const auto& all = ALL_GAMEPLAY_COLORS;
    return all[DrawFitting(all.size(), [&](std::size_t i) { return all[i] != color1 && all[i] != color2; })];
}

GameplayColors ChangeSimpleColor(GameplayColors color) {
    return ChangeDoubleColor(color, color);
}

// These kinds are placed by AddStart, CreateNewLevel and AddMiddle, so they must not be drawn from
// the table as well.
bool HasFixedPlace(const Row& row) {
    return row.m_Type == LevelBrickType::Start || row.m_Type == LevelBrickType::End ||
           row.m_Type == LevelBrickType::Key;
}

}  // namespace

void LevelCreator::Describe(engine::TypeInfo<LevelCreator>& type) {
    type.Field("m_AllowFeverMode", &LevelCreator::m_AllowFeverMode);
    type.Field("m_CurrentLevelBricksCount", &LevelCreator::m_CurrentLevelBricksCount);
    type.Field("m_LevelBricksMaxCount", &LevelCreator::m_LevelBricksMaxCount);
    type.Field("m_IncreaseLevelBricksCountLevelModulo", &LevelCreator::m_IncreaseLevelBricksCountLevelModulo);
    type.Field("m_LevelGenerator", &LevelCreator::m_LevelGenerator);
}

engine::SceneObject& LevelCreator::CreateNewLevel() {
    const int index = Data::Current().level;
    // The saved level counts from 0 and the name from 1. The sum is made in a wider type, so the
    // largest int does not overflow.
    engine::SceneObject& level = engine::CreateObject(fmt::format("{}{}", LEVEL_NAME, index + 1LL));
    LevelInfo& info = level.AddComponent<LevelInfo>();

    // With a step of 5, level index 12 adds 2 bricks.
    const int added = m_IncreaseLevelBricksCountLevelModulo == 0 ? 0 : index / m_IncreaseLevelBricksCountLevelModulo;
    // From 10 with a maximum of 20, adding 2 gives 12 and adding 15 gives 20. Capping the added
    // part avoids a sum that could overflow.
    m_LevelBricksCount = m_CurrentLevelBricksCount + std::min(m_LevelBricksMaxCount - m_CurrentLevelBricksCount, added);
    m_BricksWithoutStartEndBrick = m_LevelGenerator->LevelBricks();
    std::erase_if(m_BricksWithoutStartEndBrick, HasFixedPlace);
    m_BrickCount.clear();
    // Built after the erase, so that both vectors have the same length and one index serves both.
    for (const Row& row : m_BricksWithoutStartEndBrick) m_BrickCount.push_back(row.m_MaxCount);

    m_LevelBricks.clear();
    AddStart();
    AddMiddle();
    m_LevelBricks.emplace_back(m_LevelGenerator->SpawnLevelBrick(LevelBrickType::End));
    for (const auto& brick : m_LevelBricks) brick->Object().SetParent(level);

    info.SetFeverModeActivated(m_AllowFeverMode);
    info.SetStartPoint(m_LevelBricks.front()->Object());
    // The finish line is looked up inside the end brick, so that brick's prefab has to contain
    // one.
    info.SetEndPoint(m_LevelBricks.back()->Object().GetComponentInChildren<FinishLineBehaviour>()->Object());
    info.SetLevelBricks(m_LevelBricks);
    return level;
}

void LevelCreator::AddStart() {
    const GameplayColors color = DrawColor();
    m_FirstGameplayColor = color;
    m_SecondColorActivated = false;
    m_NeedChangerColor = true;
    m_FirstBrickAdded = true;
    m_KeyAdded = false;

    m_LevelBricks.emplace_back(m_LevelGenerator->SpawnStartLevelBrick(color));
    m_LevelBricks.emplace_back(m_LevelGenerator->SpawnRingLevelBrick(color));
    m_CurrentBrickType = TossCoin() ? LevelBrickType::Ring : LevelBrickType::RingZ;
    // The second colour is not active yet, so this ring takes the starting colour without a toss.
    m_LevelBricks.emplace_back(SpawnColorLevelBrick());
    m_CurrentBrickRepetition = 1;
    // Not shown yet, but the first double gate picks a second colour that differs from this one,
    // and the draw is part of the level's sequence.
    m_SecondGameplayColor = ChangeSimpleColor(color);

    CharacterModel::Instance()->InitializeNeckColor(color);
    PetModel::Instance()->InitializeNeckColor(color);
}

void LevelCreator::AddMiddle() {
    const bool needsKey = LevelManager::InKeyLevel(true);
    // Start and its two rings, these bricks and the end make the count plus two: for 10, that is 3
    // + 8 + 1 = 12.
    for (int i = 1; i <= m_LevelBricksCount - 2; ++i) {
        // With a count of 10 the key comes at i = 5. It takes the turn of a drawn brick but leaves
        // the current type alone, so a run of equal bricks continues across it.
        if (needsKey && !m_KeyAdded && i >= m_LevelBricksCount / 2) {
            m_KeyAdded = true;
            m_LevelBricks.emplace_back(m_LevelGenerator->SpawnLevelBrick(LevelBrickType::Key));
        } else if (!(m_FirstBrickAdded ? AddBrickNoRing() : AddRandomBrick())) {
            engine::log::Warning("{} ran out of bricks that fit, so the level ends early", Object().Path());
            return;
        }
    }
}

// Follows the opening rings, hence no ring here. It skips CheckRepetition, and the run length of 1
// set by AddStart then counts this brick.
bool LevelCreator::AddBrickNoRing() {
    const auto index = DrawRow([](LevelBrickType type) { return !IsRingType(type); });
    if (!index) return false;
    m_FirstBrickAdded = false;
    UseRow(*index);
    return true;
}

bool LevelCreator::AddRandomBrick() {
    const auto index = DrawRow([](LevelBrickType) { return true; });
    // Set again for every brick, before the rules are checked, as CheckBrickRules may have cleared
    // it for the last one.
    m_NeedChangerColor = true;
    return index && AddBrick(*index);
}

bool LevelCreator::AddBrick(std::size_t index) {
    // The stand-in for a refused row is not checked in its turn.
    const auto chosen = CheckRepetition(m_BricksWithoutStartEndBrick.at(index)) ? index : ChooseAnOtherBrick(index);
    if (chosen) UseRow(*chosen);
    return chosen.has_value();
}

void LevelCreator::UseRow(std::size_t index) {
    m_CurrentBrickType = m_BricksWithoutStartEndBrick.at(index).m_Type;
    // The type is read first, because this call may erase the row and shift the later ones down to
    // its index.
    UpdateBricksCount(index);
    m_LevelBricks.emplace_back(SpawnColorLevelBrick());
}

std::optional<std::size_t> LevelCreator::DrawRow(const RowTest& fits) const {
    const auto& rows = m_BricksWithoutStartEndBrick;
    if (std::none_of(rows.begin(), rows.end(), [&](const Row& row) { return fits(row.m_Type); })) return std::nullopt;
    return DrawFitting(rows.size(), [&](std::size_t index) { return fits(rows[index].m_Type); });
}

bool LevelCreator::CheckRepetition(const Row& row) {
    if (row.m_Type != m_CurrentBrickType) {
        m_CurrentBrickRepetition = 1;
        return CheckBrickRules(row);
    }
    const bool mayRepeat = m_CurrentBrickRepetition < row.m_RepeatCount;
    m_CurrentBrickRepetition = mayRepeat ? m_CurrentBrickRepetition + 1 : 1;
    return mayRepeat;
}

bool LevelCreator::CheckBrickRules(const Row& row) {
    if (!IsColorGateType(row.m_Type) || !IsColorGateType(m_CurrentBrickType)) return true;
    m_NeedChangerColor = false;
    return false;
}

std::optional<std::size_t> LevelCreator::ChooseAnOtherBrick(std::size_t currentIndex) const {
    const LevelBrickType refused = m_BricksWithoutStartEndBrick.at(currentIndex).m_Type;
    return DrawRow(
        [&](LevelBrickType type) { return type != refused && (m_NeedChangerColor || !IsColorGateType(type)); });
}

void LevelCreator::UpdateBricksCount(std::size_t index) {
    int& remaining = m_BrickCount.at(index);
    if (remaining == 1) {
        // On its last use a row leaves both vectors together, which keeps their indexes matched.
        m_BricksWithoutStartEndBrick.erase(m_BricksWithoutStartEndBrick.begin() + index);
        m_BrickCount.erase(m_BrickCount.begin() + index);
    } else if (remaining != Row::UNLIMITED) {
        --remaining;
    }
}

GameplayColors LevelCreator::DrawRoadColor() const {
    // With a single colour the toss is skipped, so the number of draws depends on the last gate.
    return !m_SecondColorActivated || TossCoin() ? m_FirstGameplayColor : m_SecondGameplayColor;
}

LevelBrick& LevelCreator::SpawnColorLevelBrick() {
    GameplayColors& first = m_FirstGameplayColor;
    GameplayColors& second = m_SecondGameplayColor;

    switch (m_CurrentBrickType) {
        case LevelBrickType::Ring:
            // Behind a double gate about half of these rings show both colours, a quarter the
            // first and a quarter the second.
            if (m_SecondColorActivated && TossCoin()) return m_LevelGenerator->SpawnRingLevelBrick(first, second);
            return m_LevelGenerator->SpawnRingLevelBrick(DrawRoadColor());
        case LevelBrickType::RingZ:
            return m_LevelGenerator->SpawnRingZLevelBrick(DrawRoadColor());
        case LevelBrickType::SimpleColorChanger:
            // Behind a double gate the new colour is neither of its two, so the gate changes the
            // runner's colour whichever side was taken.
            first = m_SecondColorActivated ? ChangeDoubleColor(first, second) : ChangeSimpleColor(first);
            m_SecondColorActivated = false;
            return m_LevelGenerator->SpawnSimpleColorChangerLevelBrick(first);
        case LevelBrickType::DoubleColorChanger:
            first = ChangeSimpleColor(first);
            // Compares with the new first colour and the old second one, so it must follow the
            // line above. The gate's two colours therefore differ.
            second = ChangeDoubleColor(first, second);
            m_SecondColorActivated = true;
            return m_LevelGenerator->SpawnDoubleColorChangerLevelBrick(first, second);
        default:
            if (!IsRingPatternType(m_CurrentBrickType)) return m_LevelGenerator->SpawnLevelBrick(m_CurrentBrickType);
            return m_LevelGenerator->SpawnRingPatternLevelBrick(
                m_CurrentBrickType, first, m_SecondColorActivated ? std::optional(second) : std::nullopt);
    }
}

}  // namespace sablewing::QXJ
