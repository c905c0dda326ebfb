#pragma once

#include "meta/fortune_wheel/FortuneWheel.h"
#include "meta/templates/BaseCanvas.h"

namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace Tarnwell::FortuneWheel {

/// Waits for its tweeners as it opens and closes, but does not start them: "OnShow" does.
class CanvasFortuneWheel final : public Templates::Core::BaseCanvas {
public:
    static void Describe(engine::TypeInfo<CanvasFortuneWheel>& type);

private:
    engine::Routine _Show() override;
    engine::Routine _Hide() override;

    engine::Ref<DOTweeners::DOTweener> m_ShowTween;
    engine::Ref<DOTweeners::DOTweener> m_HideTween;
};

/// Each activation of the wheel takes a free spin, or else a rewarded one. The counts are not saved.
class TicketManager final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<TicketManager>& type);

    int FreeSpins() const { return m_FreeSpins; }
    int RewardedSpins() const { return m_RewardedSpins; }
    /// Not below 0.
    void SetFreeSpinsCount(int count) { SetCount(m_FreeSpins, count); }
    void SetRewardedSpinsCount(int count) { SetCount(m_RewardedSpins, count); }
    void UseTicket();

    engine::Event<> OnSpinNumberUpdated;

private:
    void HandleCreate() override;
    void SetCount(int& tickets, int count);

    engine::Ref<FortuneWheel> m_Wheel;
    int m_FreeSpins = 4;
    int m_RewardedSpins = 4;
};

/// Offers the button for the next ticket, and clears the screen for the spin. A rewarded button that is a
/// `RewardedAdButton` starts the spin once its video is watched; any other button is bound to `ActivateWheel`.
class FortuneWheelContainer final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FortuneWheelContainer>& type);

    void ActivateWheel();
    void DisableWheel();

private:
    void HandleCreate() override;
    void HideSpinButtons();
    void EnableCorrectSpinButton();

    engine::Ref<DOTweeners::DOTweener> m_StartTweener;
    engine::Ref<DOTweeners::DOTweener> m_StopTweener;
    engine::Ref<engine::SceneObject> m_FreeButton;
    engine::Ref<engine::SceneObject> m_RewardedButton;
    engine::Ref<engine::SceneObject> m_NoSpinButton;
    engine::Ref<engine::SceneObject> m_Title;
    engine::Ref<engine::SceneObject> m_CloseButton;
    engine::Ref<FortuneWheel> m_FortuneWheel;
    engine::Ref<TicketManager> m_TicketManager;
};

/// Lets drags reach the wheel while it is activated.
class FortuneWheelControlsManager final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FortuneWheelControlsManager>& type);

    void ActivateControls();
    void DisableControls();

private:
    void HandleCreate() override;
    void HandleDestroy() override { DisableControls(); }

    engine::Ref<FortuneWheel> m_Wheel;

    FortuneWheelControls m_Controls;
    bool m_IsControllableAdded = false;
};

}  // namespace Tarnwell::FortuneWheel
