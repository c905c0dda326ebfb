#pragma once

#include <cstdint>
#include <memory>

#include "geometry/levels/BricksData.h"
#include "geometry/levels/LevelBrickPlacer.h"

namespace Tarnwell::LevelBuilder {

/// What every way of building a level of bricks from a seed has in common. The game's run has a builder of its own.
class LevelBuilder : public engine::Component {
public:
    /// Replaces a seed that gives a poor level.
    struct SeedOverrider {
        static void Describe(engine::TypeInfo<SeedOverrider>& type);

        int DefaultSeed = 1;  ///< A negative one never matches.
        std::uint32_t NewSeed = 1;
    };

    // The modules that may mark an enum of brick types.
    static constexpr std::string_view RUNNER_TEMPLATE_ASSEMBLY = "Tarnwell.Templates.Runner";
    static constexpr std::string_view MAIN_ASSEMBLY = "Ringstride";
    static constexpr std::string_view DEMO_ASSEMBLY = "Tarnwell.LevelBuilder.Demo";

    static void Describe(engine::TypeInfo<LevelBuilder>& type);

    /// The names of the brick types, for tools. Null when no module has marked an enum.
    static const engine::EnumInfo* FindLevelBrickEnumType();
    static const engine::EnumInfo* FindLevelBrickEnumTypeInAssembly(std::string_view assembly);
    const engine::EnumInfo* LevelBrickEnumType() const { return m_LevelBrickEnumType; }

    /// The level built before stays.
    virtual engine::SceneObject& CreateLevel(std::uint32_t seed, engine::Ref<engine::SceneObject> parent = {}) = 0;
    /// The level built last, at once.
    virtual void DestroyLevel();

    void AddRandomInLevelBricks();
    /// A copy under the placer of the level being built.
    LevelBrick& InstantiateLevelBrick(const LevelBrick& brickTemplate);
    /// By the first overrider that matches.
    std::uint32_t GetSeed(std::uint32_t defaultSeed) const;

    std::shared_ptr<BricksData> m_BricksData;
    engine::Ref<engine::SceneObject> m_LevelTemplate;  ///< An empty level with a placer in it.
    std::vector<SeedOverrider> m_SeedOverrider;

protected:
    void HandleCreate() override;
    /// Throws when none was authored.
    BricksData& Bricks() const;

    SeededRandom::LehmerRandom m_LehmerRandom{0};
    engine::Ref<LevelBrickPlacer> m_LevelBrickPlacer;
    engine::Ref<engine::SceneObject> m_InstantiatedLevel;

private:
    const engine::EnumInfo* m_LevelBrickEnumType = nullptr;
};

}  // namespace Tarnwell::LevelBuilder
