#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Fast-forwards a long walk past the monuments. Nothing else writes the time scale.
class EndLevelSpeed final : public engine::Component {
public:
    static constexpr float BASE_TIME_SCALE = 1;

    static void Describe(engine::TypeInfo<EndLevelSpeed>& type);

    static inline engine::Event<bool> OnFastForward;

    /// The further along the row the runner will get, the faster.
    void SetMaxTimeScaleValue(int indexToReach, int indexMax);
    void SetObjectiveToReach(int index) { m_ObjectiveToReached = index; }
    bool ShouldEase() const { return m_ObjectiveToReached > m_MinObjectiveToLaunchEase; }
    /// Each starts its phase if the monument just passed is the one for it.
    void ShouldLaunchIn(int index);
    void ShouldLaunchOut(int index);
    bool CanLaunchOut(int index) const { return index == m_ObjectiveToReached - m_LaunchEaseOutBeforeLastObjective; }

    int m_MinObjectiveToLaunchEase = 5;  ///< Walks that end at this monument or before it are not sped up.
    int m_LaunchEaseInAt = 0;
    engine::Curve m_EaseInCurve = engine::Curve::Linear();
    float m_EaseInDuration = 1;  ///< Game seconds.
    engine::Curve m_EaseOutCurve = engine::Curve::Linear(0, 1, 1, 0);
    float m_EaseOutDuration = 1;  ///< Game seconds.
    int m_LaunchEaseOutBeforeLastObjective = 1;
    float m_TimeScaleMaxValue = 4;  ///< For a walk past the whole row.

private:
    void Update() override;
    void HandleDestroy() override;

    bool m_LaunchEaseIn = false;
    float m_TimerEaseIn = 0;
    bool m_LaunchEaseOut = false;
    float m_TimerEaseOut = 0;
    int m_ObjectiveToReached = 0;
    float m_TimeScaleReached = BASE_TIME_SCALE;
    float m_TargetTimeScale = BASE_TIME_SCALE;
};

/// Shows an icon during the fast-forward.
class FastForwardUI final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FastForwardUI>& type);

    engine::Ref<engine::SceneObject> m_FastForwardUI;

private:
    void HandleEnable() override;
    void HandleDisable() override;
    void Show(bool isFastForward) { m_FastForwardUI->SetActive(isFastForward); }
};

}  // namespace sablewing::QXJ
