#pragma once

#include <optional>

#include "geometry/levels/LevelBuilder.h"

namespace Tarnwell::LevelBuilder {

/// What a control panel can ask of any tester.
class BaseTesting : public engine::Component {
public:
    virtual void StartTest() = 0;
    virtual void StopTest() = 0;
    virtual void NextTest() = 0;
    virtual void PreviousTest() = 0;
    virtual void ResetTest() = 0;
};

/// Shows a builder's levels for a run of seeds, one at a time, at the root of the scene.
///
///     LevelBuilderTesting: {m_LevelBuilder: ., m_StartSeed: 1, m_TestCount: 10, m_DelayBetweenTest: 1}
class LevelBuilderTesting : public BaseTesting {
public:
    static void Describe(engine::TypeInfo<LevelBuilderTesting>& type);

    /// Shows the next level at once, and the rest of the run with pauses between.
    void StartTest() override;
    /// The same, without saying so in `IsTesting`.
    void Test();
    void StopTest() override;
    /// Also beyond the end of the run.
    void NextTest() override;
    void PreviousTest() override;
    /// Removes the level and goes back to before the first.
    void ResetTest() override;

    /// Widens the run to hold the seed, and points at it. Builds nothing.
    virtual void SetSeed(int seed);
    /// Builds the level of that seed, or else of the current one, in place of the level shown.
    virtual void TriggerTest(std::optional<int> seed = {});

    int GetClampedTestIndex(int index) const { return engine::Clamp(index, 0, m_TestCount); }
    int TestCount() const { return m_TestCount; }
    float DelayBetweenTest() const { return m_DelayBetweenTest; }
    int CurrentTestIndex() const { return m_CurrentTestIndex; }
    int CurrentSeed() const { return static_cast<int>(std::int64_t{m_StartSeed} + m_CurrentTestIndex); }
    bool TestStarted() const { return m_CurrentTestIndex >= 0; }
    bool IsTesting() const { return m_IsTesting; }
    bool CanPreviewTest() const { return m_CurrentTestIndex > 0; }
    bool CanNextTest() const { return m_CurrentTestIndex + 1LL < m_TestCount; }
    int TestSeed() const { return m_TestSeed; }

    /// After each level is built.
    engine::Event<> TestTriggered;

    engine::Ref<LevelBuilder> m_LevelBuilder;
    int m_StartSeed = 1;
    int m_TestCount = 10;
    float m_DelayBetweenTest = 1;  ///< Game seconds.
    int m_TestSeed = 1;            ///< Kept for a panel's seed field.

private:
    engine::Routine Co_Test();
    void ShowNext();

    int m_CurrentTestIndex = -1;
    engine::RoutineHandle m_CurrentRoutine;
    bool m_IsTesting = false;
};

}  // namespace Tarnwell::LevelBuilder
