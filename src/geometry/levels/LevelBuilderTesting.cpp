/*
 * Steps a level builder through a run of seeds, by hand or in a routine that pauses between
 * levels. The position is an index added to the start seed, with -1 for before the first. Showing
 * a level goes through TriggerTest, which destroys the old level, builds the new one and then
 * raises the event.
 */
#include "geometry/levels/LevelBuilderTesting.h"

namespace Tarnwell::LevelBuilder {

void LevelBuilderTesting::Describe(engine::TypeInfo<LevelBuilderTesting>& type) {
    type.Field("m_LevelBuilder", &LevelBuilderTesting::m_LevelBuilder);
    type.Field("m_StartSeed", &LevelBuilderTesting::m_StartSeed);
    type.Field("m_TestCount", &LevelBuilderTesting::m_TestCount);
    type.Field("m_DelayBetweenTest", &LevelBuilderTesting::m_DelayBetweenTest);
    type.Field("m_TestSeed", &LevelBuilderTesting::m_TestSeed);
}

void LevelBuilderTesting::StartTest() {
    m_IsTesting = true;
    Test();
}

void LevelBuilderTesting::Test() {
    // Ends a routine that is still running, since two would both advance the index.
    StopRoutine(m_CurrentRoutine);
    m_CurrentRoutine = StartRoutine(Co_Test());
}

engine::Routine LevelBuilderTesting::Co_Test() {
    // The index is not reset, so a stopped run resumes with the level after the one shown.
    ShowNext();
    while (CanNextTest()) {
        co_await engine::Seconds(m_DelayBetweenTest);
        ShowNext();
    }
    m_IsTesting = false;
}

void LevelBuilderTesting::StopTest() {
    m_IsTesting = false;
    StopRoutine(m_CurrentRoutine);
}

void LevelBuilderTesting::NextTest() {
    StopTest();
    ShowNext();
}

void LevelBuilderTesting::ShowNext() {
    // Added as a double, because an int at its highest value would overflow.
    m_CurrentTestIndex = engine::ToInt(m_CurrentTestIndex + 1.0);
    TriggerTest();
}

void LevelBuilderTesting::PreviousTest() {
    StopTest();
    // The inner clamp brings an index beyond the end back before the step, and the outer one stops
    // at 0. With a count of 10, 14 becomes 10 and then 9, while -1 ends at 0.
    m_CurrentTestIndex = GetClampedTestIndex(GetClampedTestIndex(m_CurrentTestIndex) - 1);
    TriggerTest();
}

void LevelBuilderTesting::ResetTest() {
    StopTest();
    m_CurrentTestIndex = -1;
    m_LevelBuilder->DestroyLevel();
}

void LevelBuilderTesting::SetSeed(int seed) {
    StopTest();
    // In doubles, since a typed seed can be further from the run than an int can say.
    const double end = std::max(static_cast<double>(m_StartSeed) + m_TestCount, seed + 1.0);
    m_StartSeed = std::min(m_StartSeed, seed);
    m_TestCount = engine::ToInt(end - m_StartSeed);
    m_CurrentTestIndex = engine::ToInt(static_cast<double>(seed) - m_StartSeed);
}

void LevelBuilderTesting::TriggerTest(std::optional<int> seed) {
    m_LevelBuilder->DestroyLevel();
    // A negative seed wraps around, so -1 builds 4294967295. A seed passed in leaves the index
    // where it is.
    m_LevelBuilder->CreateLevel(static_cast<std::uint32_t>(seed.value_or(CurrentSeed())));
    TestTriggered.Raise();
}

}  // namespace Tarnwell::LevelBuilder
