/*
 * Two ways to drive level building by hand. The manager keeps at most one current level, which its
 * buttons replace with a copy of a template or with one built from the seed. The testing panel
 * holds no test state: its buttons call the tester directly, and each frame it reads the tester
 * back to decide which buttons work and what the status says.
 */
#include "devtools/demos/geometry/LevelBuilderDemos.h"

#include <fmt/format.h>

#include "engine/text/Numbers.h"

namespace Tarnwell::LevelBuilder::Demo {

void DEMO_LevelManager::Describe(engine::TypeInfo<DEMO_LevelManager>& type) {
    type.Field("m_DefaultTemplateLevel", &DEMO_LevelManager::m_DefaultTemplateLevel);
    type.Field("m_BonusTemplateLevel", &DEMO_LevelManager::m_BonusTemplateLevel);
    type.Field("m_Seed", &DEMO_LevelManager::m_Seed);
    type.Field("m_DefaultLevelBuilder", &DEMO_LevelManager::m_DefaultLevelBuilder);
    type.Field("m_BonusLevelBuilder", &DEMO_LevelManager::m_BonusLevelBuilder);
    type.Field("m_DefaultTemplateLevelButton", &DEMO_LevelManager::m_DefaultTemplateLevelButton);
    type.Field("m_DefaultProceduralLevelButton", &DEMO_LevelManager::m_DefaultProceduralLevelButton);
    type.Field("m_BonusTemplateLevelButton", &DEMO_LevelManager::m_BonusTemplateLevelButton);
    type.Field("m_BonusProceduralLevelButton", &DEMO_LevelManager::m_BonusProceduralLevelButton);
    type.Field("m_CurrentLevel", &DEMO_LevelManager::m_CurrentLevel);
}

void DEMO_LevelManager::HandleCreate() {
    m_DefaultTemplateLevelButton->onClick.Subscribe(this, &DEMO_LevelManager::SpawnDefaultTemplateLevel);
    m_DefaultProceduralLevelButton->onClick.Subscribe(this, &DEMO_LevelManager::SpawnDefaultProceduralLevel);
    m_BonusTemplateLevelButton->onClick.Subscribe(this, &DEMO_LevelManager::SpawnBonusTemplateLevel);
    m_BonusProceduralLevelButton->onClick.Subscribe(this, &DEMO_LevelManager::SpawnBonusProceduralLevel);
}

void DEMO_LevelManager::SpawnCopy(const engine::SceneObject& level) {
    // The old level has to go before the reference is overwritten, as m_CurrentLevel is what
    // remembers it. The new one is parented to this object.
    DeleteLevel();
    m_CurrentLevel = engine::Instantiate(level, {.parent = Object()});
}

void DEMO_LevelManager::SpawnBuilt(LevelBuilder& builder) {
    DeleteLevel();
    // The seed is a field of this component and is not changed here, so repeated clicks ask the
    // builder for the same seed.
    m_CurrentLevel = builder.CreateLevel(m_Seed, Object());
}

void LevelBuilderTestingPanel::Describe(engine::TypeInfo<LevelBuilderTestingPanel>& type) {
    type.Field("m_Tester", &LevelBuilderTestingPanel::m_Tester);
    type.Field("m_StartButton", &LevelBuilderTestingPanel::m_StartButton);
    type.Field("m_StopButton", &LevelBuilderTestingPanel::m_StopButton);
    type.Field("m_PreviousButton", &LevelBuilderTestingPanel::m_PreviousButton);
    type.Field("m_NextButton", &LevelBuilderTestingPanel::m_NextButton);
    type.Field("m_ResetButton", &LevelBuilderTestingPanel::m_ResetButton);
    type.Field("m_SeedField", &LevelBuilderTestingPanel::m_SeedField);
    type.Field("m_Status", &LevelBuilderTestingPanel::m_Status);
}

void LevelBuilderTestingPanel::Start() {
    LevelBuilderTesting* tester = &*m_Tester;
    // The tester is the subscriber, so these clicks reach it without passing through the panel.
    // Only the seed field goes through the panel, because its text has to be parsed first.
    m_StartButton->onClick.Subscribe(tester, &LevelBuilderTesting::StartTest);
    m_StopButton->onClick.Subscribe(tester, &LevelBuilderTesting::StopTest);
    m_PreviousButton->onClick.Subscribe(tester, &LevelBuilderTesting::PreviousTest);
    m_NextButton->onClick.Subscribe(tester, &LevelBuilderTesting::NextTest);
    m_ResetButton->onClick.Subscribe(tester, &LevelBuilderTesting::ResetTest);
    m_SeedField->onSubmit.Subscribe(this, &LevelBuilderTestingPanel::ShowSeed);
    // Takes the first step without waiting for a click.
    tester->NextTest();
}

void LevelBuilderTestingPanel::Update() {
    const LevelBuilderTesting& tester = *m_Tester;
    // Polled every frame, so the buttons follow the tester however its state changes. Starting
    // needs both an idle tester and a next test; the previous and next buttons depend on their own
    // checks alone, even during a run.
    m_StartButton->SetInteractable(!tester.IsTesting() && tester.CanNextTest());
    m_StopButton->SetInteractable(tester.IsTesting());
    m_PreviousButton->SetInteractable(tester.CanPreviewTest());
    m_NextButton->SetInteractable(tester.CanNextTest());
    m_ResetButton->SetInteractable(tester.TestStarted());
    // The index counts from zero and is shown from one, so index 0 of 10 tests with seed 7 reads
    // "Seed 7 (1 of 10)". Adding a long long keeps the largest int from overflowing.
    m_Status->SetText(tester.TestStarted() ? fmt::format("Seed {} ({} of {})", tester.CurrentSeed(),
                                                         tester.CurrentTestIndex() + 1LL, tester.TestCount())
                                           : "No level");
}

void LevelBuilderTestingPanel::ShowSeed(const std::string& typed) {
    const std::optional<int> seed = engine::TryParseNumber<int>(typed);
    // Text that is not a whole number that fits an int is dropped silently, and the current seed
    // and level stay.
    if (!seed) return;
    // The order matters: SetSeed is given what TestSeed() returns, not the typed number, so the
    // field must be stored first. The test is triggered last, once the seed is in place.
    m_Tester->m_TestSeed = *seed;
    m_Tester->SetSeed(m_Tester->TestSeed());
    m_Tester->TriggerTest();
}

}  // namespace Tarnwell::LevelBuilder::Demo
