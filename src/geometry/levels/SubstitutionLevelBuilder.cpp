/*
 * Builds a level by reading the sequence of brick types from a drawn hand-made level and filling a
 * copy of the empty template with drawn bricks of those types. The steps hand their results on
 * through members, so each relies on those before it. One generator serves them all, which makes
 * their order part of what a seed yields.
 */
#include "geometry/levels/SubstitutionLevelBuilder.h"

namespace Tarnwell::LevelBuilder {
namespace {

using engine::Ref;
using engine::SceneObject;

/// The first draws from neighbouring seeds are alike.
constexpr int DROPPED_DRAWS = 10;

}  // namespace

void SubstitutionLevelBuilder::Describe(engine::TypeInfo<SubstitutionLevelBuilder>& type) {
    type.Base<LevelBuilder>();
    type.Field("m_SubstitutionLevels", &SubstitutionLevelBuilder::m_SubstitutionLevels);
}

SceneObject& SubstitutionLevelBuilder::CreateLevel(std::uint32_t seed, Ref<SceneObject> parent) {
    // Replaced before anything uses it, so the level's name shows the seed that was really used.
    seed = GetSeed(seed);
    SetSeed(seed);
    m_SubstitutionLevelSelected = nullptr;
    // ReplaceLevelBricks only appends, so without this the bricks of the previous level would join
    // the new chain.
    m_InstantiatedLevelBrick.clear();

    ComputeLevelBrickTypes();
    // Has to come before the bricks are copied, because it finds the placer that becomes their
    // parent.
    SpawnTemplateLevel(parent, seed);
    ReplaceLevelBricks();
    // Also hands the list to the placer, from which the next step reads the bricks to vary.
    m_LevelBrickPlacer->PlaceBricks(m_InstantiatedLevelBrick);
    AddRandomInLevelBricks();
    return *m_InstantiatedLevel;
}

void SubstitutionLevelBuilder::SetSeed(std::uint32_t seed) {
    // A new generator for each level, so the result does not depend on the levels built before.
    m_LehmerRandom = SeededRandom::LehmerRandom(seed);
    for (int draw = 0; draw < DROPPED_DRAWS; ++draw) m_LehmerRandom.Value();
}

void SubstitutionLevelBuilder::ComputeLevelBrickTypes() {
    m_SubstitutionLevelSelected = m_SubstitutionLevels.at(m_LehmerRandom.Index(m_SubstitutionLevels.size()));
    m_LevelBrickTypeIndexes.clear();
    // Just the type numbers are taken from the chosen level, which itself is not copied into the
    // scene.
    for (const auto& brick : m_SubstitutionLevelSelected->GetComponentInChildren<LevelBrickPlacer>()->LevelBricks()) {
        m_LevelBrickTypeIndexes.push_back(brick->LevelBrickTypeIndex());
    }
}

void SubstitutionLevelBuilder::SpawnTemplateLevel(Ref<SceneObject> parent, std::uint32_t seed) {
    m_InstantiatedLevel = engine::Instantiate(*m_LevelTemplate, {.parent = parent});
    m_InstantiatedLevel->SetName(m_SubstitutionLevelSelected->Name() + "_Seed:" + std::to_string(seed));
    m_LevelBrickPlacer = m_InstantiatedLevel->GetComponentInChildren<LevelBrickPlacer>();
}

void SubstitutionLevelBuilder::ReplaceLevelBricks() {
    for (const int type : m_LevelBrickTypeIndexes) {
        // The chain closes up over a skipped type: types 1, 2, 3 without templates for 2 give two
        // bricks.
        if (!BricksDataContainsLevelBrickTypeIndex(type)) continue;
        m_InstantiatedLevelBrick.emplace_back(InstantiateLevelBrick(GetLevelBrick(type)));
    }
}

bool SubstitutionLevelBuilder::BricksDataContainsLevelBrickTypeIndex(int brickTypeIndex) const {
    return Bricks().LevelBrickTypeLevelBricks().ContainsKey(brickTypeIndex);
}

// Draws afresh on each call, so two bricks of one type can come from different templates.
LevelBrick& SubstitutionLevelBuilder::GetLevelBrick(int brickTypeIndex) {
    const LevelBrickList& templates = Bricks().LevelBrickTypeLevelBricks()[brickTypeIndex];
    return *templates.at(m_LehmerRandom.Index(templates.size()));
}

}  // namespace Tarnwell::LevelBuilder
