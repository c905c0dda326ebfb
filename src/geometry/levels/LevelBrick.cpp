/*
 * Registers the fields of a brick, gathers its randomizers and runs them.
 */
#include "geometry/levels/LevelBrick.h"

namespace Tarnwell::LevelBuilder {

void LevelBrick::Describe(engine::TypeInfo<LevelBrick>& type) {
    type.Field("m_LevelBrickTypeIndex", &LevelBrick::m_LevelBrickTypeIndex);
    type.Field("m_EndBrickTransform", &LevelBrick::m_EndBrickTransform);
    type.Field("m_IncludeInProceduralGeneration", &LevelBrick::m_IncludeInProceduralGeneration);
    type.Field("m_LevelBrickRandomizers", &LevelBrick::m_LevelBrickRandomizers);
}

void LevelBrick::FindLevelBrickRandomizers() {
    m_LevelBrickRandomizers = Object().GetComponentsInChildren<Tarnwell::LevelBuilder::LevelBrickRandomizer>();
}

void LevelBrick::Randomize(SeededRandom::LehmerRandom* lehmerRandom) {
    // The randomizers share one generator, so their order in the list decides which of its numbers
    // each one gets. The pointer is passed on unchecked, even when null.
    for (const auto& randomizer : m_LevelBrickRandomizers) randomizer->Randomize(lehmerRandom);
}

}  // namespace Tarnwell::LevelBuilder
