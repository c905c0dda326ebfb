#pragma once

#include "geometry/levels/LevelBuilder.h"

namespace Tarnwell::LevelBuilder {

/// Picks a hand-made level, and replaces each of its bricks with one of the same type. The draws come in this order:
/// ten that are dropped, the level, the bricks, and then the randomizers along the chain.
///
///     SubstitutionLevelBuilder:
///       m_BricksData: assets/bricks
///       m_LevelTemplate: templates/empty_level
///       m_SubstitutionLevels: [templates/level_1, templates/level_2]
///       m_SeedOverrider: [{DefaultSeed: 5, NewSeed: 42}]
class SubstitutionLevelBuilder final : public LevelBuilder {
public:
    static void Describe(engine::TypeInfo<SubstitutionLevelBuilder>& type);

    engine::SceneObject& CreateLevel(std::uint32_t seed, engine::Ref<engine::SceneObject> parent = {}) override;

    // The steps of CreateLevel.

    void SetSeed(std::uint32_t seed);
    void ComputeLevelBrickTypes();
    void SpawnTemplateLevel(engine::Ref<engine::SceneObject> parent, std::uint32_t seed);
    /// A brick of a type that has no templates is left out, without a draw.
    void ReplaceLevelBricks();

    bool BricksDataContainsLevelBrickTypeIndex(int brickTypeIndex) const;
    /// A template, by one draw.
    LevelBrick& GetLevelBrick(int brickTypeIndex);

    /// Templates, each with a placer whose list is authored.
    std::vector<engine::Ref<engine::SceneObject>> m_SubstitutionLevels;

private:
    engine::Ref<engine::SceneObject> m_SubstitutionLevelSelected;
    std::vector<int> m_LevelBrickTypeIndexes;
    LevelBrickList m_InstantiatedLevelBrick;
};

}  // namespace Tarnwell::LevelBuilder
