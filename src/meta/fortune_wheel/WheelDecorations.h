#pragma once

#include "meta/fortune_wheel/FortuneWheelScreen.h"

namespace Tarnwell::FortuneWheel {

/// Shows the image on its object during a free spin.
class FortuneWheelGodRays final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FortuneWheelGodRays>& type);

private:
    void HandleCreate() override;

    engine::Ref<FortuneWheel> m_FortuneWheel;
    engine::Ref<engine::Image> m_Rays;
};

/// Shows a button in the menu only, from the first change of state on.
class FortuneWheelMenuButton final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FortuneWheelMenuButton>& type);

private:
    void HandleCreate() override;

    engine::Ref<engine::SceneObject> m_Button;
};

/// Shows how many spins of both kinds are left.
class FortuneWheelSpinCounter final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FortuneWheelSpinCounter>& type);

private:
    void HandleCreate() override;
    void Start() override { UpdateText(); }
    void UpdateText();

    engine::Ref<TicketManager> m_TicketManager;
    engine::Ref<engine::Label> m_Text;
};

/// Shows how to fling, a while after a release that was no fling.
class FortuneWheelTutorialHand final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FortuneWheelTutorialHand>& type);

    void ShowTutorial();
    void HideTutorial();

private:
    void HandleCreate() override;
    engine::Routine CO_HandTutorialRoutine();

    engine::Ref<engine::Image> m_TutorialHand;
    engine::Ref<DOTweeners::DOTweener> m_HandTweener;
    engine::Ref<FortuneWheel> m_Wheel;
    float m_TimeBeforeTutorialAppearance = 2;  ///< Seconds.

    engine::RoutineHandle m_TutorialRoutine;
};

}  // namespace Tarnwell::FortuneWheel
