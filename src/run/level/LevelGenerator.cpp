/*
 * Turns a kind of brick and its colours into an object on the track. SpawnLevelBrick picks a
 * variant, places a copy at m_CurrentSpawnPosition, varies it and moves the position on to the
 * brick's end; the coloured spawns go through it and then hand the colours to the copy. The level
 * manager's event sets the position back to the origin, so it has to come before a level's first
 * brick.
 */
#include "run/level/LevelGenerator.h"

#include "run/camera/EnvironmentalChanger.h"
#include "run/level/ColorLevelBrick.h"
#include "run/level/LevelBrick.h"
#include "run/level/LevelManager.h"

namespace sablewing::QXJ {

void LevelGenerator::Brick::Describe(engine::TypeInfo<Brick>& type) {
    type.Field("m_Type", &Brick::m_Type);
    type.Field("m_RepeatCount", &Brick::m_RepeatCount);
    type.Field("m_MaxCount", &Brick::m_MaxCount);
    type.Field("m_Bricks", &Brick::m_Bricks);
}

void LevelGenerator::Describe(engine::TypeInfo<LevelGenerator>& type) {
    type.Field("m_LevelBricks", &LevelGenerator::m_LevelBricks);
}

void LevelGenerator::HandleCreate() {
    // The subscription is made on creation, so a level announced earlier does not reset the
    // position.
    LevelManager::OnInstanciateLevel.Subscribe(this, &LevelGenerator::LevelManager_OnInstanciateLevel);
}

void LevelGenerator::LevelManager_OnInstanciateLevel() {
    m_CurrentSpawnPosition = {};
    EnvironmentalChanger::Instance()->ChangeColorSwap(LevelManager::InBonusLevel(false) ? ColorSwap::Bonus
                                                                                        : ColorSwap::Default);
}

engine::Ref<LevelBrick> LevelGenerator::GetLevelBrick(LevelBrickType type) const {
    for (const Brick& row : m_LevelBricks) {
        // The first row of the kind decides; a later row of the same kind is not reached. The pick
        // comes from the level manager's random, so it is part of the level's sequence.
        if (row.m_Type == type)
            return row.m_Bricks[LevelManager::Instance()->_LehmerRandom().Index(row.m_Bricks.size())];
    }
    return {};
}

LevelBrick& LevelGenerator::SpawnLevelBrick(LevelBrickType type) {
    const auto variant = GetLevelBrick(type);
    // An unknown kind or an empty reference in the table stops here, before anything is spawned or
    // the position moves.
    if (!variant) throw std::runtime_error(fmt::format("{} has no {} brick", Object().Path(), engine::EnumName(type)));

    LevelBrick& brick = engine::Instantiate(
        *variant, {.parent = Object(), .position = m_CurrentSpawnPosition, .rotation = engine::Quat()});
    // Comes after the variant's pick and draws from the same random; swapping the two would change
    // the level.
    brick.Flip(LevelManager::Instance()->_LehmerRandom());
    // Adds the offset unturned, which fits because the copy is spawned without rotation. With
    // offsets of 10 and 20 along z, the third brick starts at 30.
    m_CurrentSpawnPosition += brick.EndBrickPosition();
    return brick;
}

LevelBrick& LevelGenerator::SpawnLevelBrickColor(LevelBrickType type, GameplayColors color) {
    LevelBrick& brick = SpawnLevelBrick(type);
    // Requires a brick that takes colours, as the result is used without a test.
    brick.GetComponent<ILevelBrickColored>()->SetColor(color);
    return brick;
}

LevelBrick& LevelGenerator::SpawnLevelBrickColors(LevelBrickType type, OptionalColor color1, OptionalColor color2) {
    LevelBrick& brick = SpawnLevelBrick(type);
    // Here a variant without colours is allowed and stays as it is.
    if (const auto colored = brick.GetComponent<ILevelBrickColored>()) colored->SetColors(color1, color2);
    return brick;
}

LevelBrick& LevelGenerator::SpawnStartLevelBrick(GameplayColors color) {
    return SpawnLevelBrickColor(LevelBrickType::Start, color);
}

LevelBrick& LevelGenerator::SpawnRingLevelBrick(GameplayColors color1, OptionalColor color2) {
    return SpawnLevelBrickColors(LevelBrickType::Ring, color1, color2);
}

LevelBrick& LevelGenerator::SpawnRingZLevelBrick(GameplayColors color1) {
    // The empty second value marks a ring of one colour.
    return SpawnLevelBrickColors(LevelBrickType::RingZ, color1, std::nullopt);
}

LevelBrick& LevelGenerator::SpawnSimpleColorChangerLevelBrick(GameplayColors color) {
    return SpawnLevelBrickColor(LevelBrickType::SimpleColorChanger, color);
}

LevelBrick& LevelGenerator::SpawnDoubleColorChangerLevelBrick(GameplayColors color1, GameplayColors color2) {
    return SpawnLevelBrickColors(LevelBrickType::DoubleColorChanger, color1, color2);
}

LevelBrick& LevelGenerator::SpawnRingPatternLevelBrick(LevelBrickType type, GameplayColors color1,
                                                       OptionalColor color2) {
    return SpawnLevelBrickColors(type, color1, color2);
}

}  // namespace sablewing::QXJ
