/*
 * Holds the steps that builders of seeded levels share: replacing a seed, copying brick templates,
 * varying the finished chain and destroying the level. They work on a generator, a placer and a
 * level reference kept as members, and a derived CreateLevel has to set the placer before it
 * copies or varies bricks.
 */
#include "geometry/levels/LevelBuilder.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Scenes.h"

namespace Tarnwell::LevelBuilder {

void LevelBuilder::SeedOverrider::Describe(engine::TypeInfo<SeedOverrider>& type) {
    type.Field("DefaultSeed", &SeedOverrider::DefaultSeed);
    type.Field("NewSeed", &SeedOverrider::NewSeed);
}

void LevelBuilder::Describe(engine::TypeInfo<LevelBuilder>& type) {
    type.Field("m_BricksData", &LevelBuilder::m_BricksData);
    type.Field("m_LevelTemplate", &LevelBuilder::m_LevelTemplate);
    type.Field("m_SeedOverrider", &LevelBuilder::m_SeedOverrider);
}

void LevelBuilder::HandleCreate() {
    m_LevelBrickEnumType = FindLevelBrickEnumType();
    Bricks().CleanLevelBricks();
}

BricksData& LevelBuilder::Bricks() const {
    if (!m_BricksData) throw std::logic_error("The level builder has no bricks data");
    return *m_BricksData;
}

const engine::EnumInfo* LevelBuilder::FindLevelBrickEnumType() {
    // Scenes with this text in their name try the runner module first. A module without a marked
    // enum falls through to the next, so the order here is the priority.
    if (engine::Scenes::ActiveName().find("DEMO_RunnerTemplate") != std::string::npos) {
        if (const auto* found = FindLevelBrickEnumTypeInAssembly(RUNNER_TEMPLATE_ASSEMBLY)) return found;
    }
    if (const auto* found = FindLevelBrickEnumTypeInAssembly(MAIN_ASSEMBLY)) return found;
    return FindLevelBrickEnumTypeInAssembly(DEMO_ASSEMBLY);
}

const engine::EnumInfo* LevelBuilder::FindLevelBrickEnumTypeInAssembly(std::string_view assembly) {
    return BricksData::LevelBrickEnumAttribute::Find(assembly);
}

void LevelBuilder::DestroyLevel() {
    // Before a first level has been built the reference is empty, and the call does nothing.
    if (m_InstantiatedLevel) engine::DestroyNow(m_InstantiatedLevel);
}

void LevelBuilder::AddRandomInLevelBricks() {
    // One generator passes along the chain in list order, so moving a brick changes what the ones
    // after it draw.
    for (const auto& brick : m_LevelBrickPlacer->LevelBricks()) brick->Randomize(&m_LehmerRandom);
}

LevelBrick& LevelBuilder::InstantiateLevelBrick(const LevelBrick& brickTemplate) {
    return engine::Instantiate(brickTemplate, {.parent = m_LevelBrickPlacer->Object()});
}

std::uint32_t LevelBuilder::GetSeed(std::uint32_t defaultSeed) const {
    for (const SeedOverrider& overrider : m_SeedOverrider) {
        // Compares by value across signed and unsigned. A plain == would turn -1 into 4294967295
        // and match that seed. The result is not looked up again: with 5 to 42 and 42 to 7, seed 5
        // gives 42.
        if (std::cmp_equal(overrider.DefaultSeed, defaultSeed)) return overrider.NewSeed;
    }
    return defaultSeed;
}

}  // namespace Tarnwell::LevelBuilder
