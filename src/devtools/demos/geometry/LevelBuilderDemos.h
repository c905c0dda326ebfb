#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "geometry/levels/LevelBuilderTesting.h"

namespace Tarnwell::LevelBuilder::Demo {

/// The type indices of the bricks in gallery/bricks.
enum class DEMO_LevelBrickType { Start, Rings, Obstacle, LeftTurn, RightTurn, Bonus, Finish };
ENGINE_ENUM(DEMO_LevelBrickType, Start, Rings, Obstacle, LeftTurn, RightTurn, Bonus, Finish)

/// Shows one level at a time: a hand-made one, or what a builder makes of it with a fixed seed.
class DEMO_LevelManager final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<DEMO_LevelManager>& type);

    void SpawnDefaultTemplateLevel() { SpawnCopy(*m_DefaultTemplateLevel); }
    void SpawnDefaultProceduralLevel() { SpawnBuilt(*m_DefaultLevelBuilder); }
    void SpawnBonusTemplateLevel() { SpawnCopy(*m_BonusTemplateLevel); }
    void SpawnBonusProceduralLevel() { SpawnBuilt(*m_BonusLevelBuilder); }
    void DeleteLevel() { engine::Destroy(m_CurrentLevel); }

private:
    void HandleCreate() override;
    void SpawnCopy(const engine::SceneObject& level);
    void SpawnBuilt(LevelBuilder& builder);

    engine::Ref<engine::SceneObject> m_DefaultTemplateLevel;
    engine::Ref<engine::SceneObject> m_BonusTemplateLevel;
    std::uint32_t m_Seed = 1;
    engine::Ref<LevelBuilder> m_DefaultLevelBuilder;
    engine::Ref<LevelBuilder> m_BonusLevelBuilder;
    engine::Ref<engine::Button> m_DefaultTemplateLevelButton;
    engine::Ref<engine::Button> m_DefaultProceduralLevelButton;
    engine::Ref<engine::Button> m_BonusTemplateLevelButton;
    engine::Ref<engine::Button> m_BonusProceduralLevelButton;
    engine::Ref<engine::SceneObject> m_CurrentLevel;
};

/// Keeps a tester's controls in step with it, and shows the seed that is typed. It opens on the first level.
class LevelBuilderTestingPanel final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<LevelBuilderTestingPanel>& type);

private:
    void Start() override;
    void Update() override;
    void ShowSeed(const std::string& typed);

    engine::Ref<LevelBuilderTesting> m_Tester;
    engine::Ref<engine::Button> m_StartButton;
    engine::Ref<engine::Button> m_StopButton;
    engine::Ref<engine::Button> m_PreviousButton;
    engine::Ref<engine::Button> m_NextButton;
    engine::Ref<engine::Button> m_ResetButton;
    engine::Ref<engine::TextField> m_SeedField;
    engine::Ref<engine::Label> m_Status;
};

}  // namespace Tarnwell::LevelBuilder::Demo
