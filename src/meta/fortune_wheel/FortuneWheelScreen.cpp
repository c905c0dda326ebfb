/*
 * Runs the screen around a spin: which button is offered, when a ticket is taken and when drags
 * count. A press or a watched video leads to `FortuneWheelContainer::ActivateWheel`, which clears
 * the screen and activates the wheel. The wheel's activated event takes the ticket and registers
 * the drag controls. Once the wheel reports that it has stopped, the container restores the screen
 * for the tickets now left and disables the wheel, whose disabled event removes the controls
 * again.
 */
#include "meta/fortune_wheel/FortuneWheelScreen.h"

#include "core/controls/ControlManager.h"
#include "presentation/tweening/DOTweener.h"
#include "services/widgets/RewardedAdButton.h"

namespace Tarnwell::FortuneWheel {
namespace {

// Takes the reference by value, so the coroutine keeps its own copy across the wait. Without a
// tweener it still waits one frame, so a canvas may leave either field unset.
engine::Routine WaitFor(engine::Ref<DOTweeners::DOTweener> tweener) {
    if (tweener) {
        co_await tweener->WaitForCompletion();
    } else {
        co_await engine::NextFrame();
    }
}

}  // namespace

void CanvasFortuneWheel::Describe(engine::TypeInfo<CanvasFortuneWheel>& type) {
    type.Base<BaseCanvas>();
    type.Field("m_ShowTween", &CanvasFortuneWheel::m_ShowTween);
    type.Field("m_HideTween", &CanvasFortuneWheel::m_HideTween);
}

engine::Routine CanvasFortuneWheel::_Show() {
    return WaitFor(m_ShowTween);
}

engine::Routine CanvasFortuneWheel::_Hide() {
    return WaitFor(m_HideTween);
}

void TicketManager::Describe(engine::TypeInfo<TicketManager>& type) {
    type.Field("m_Wheel", &TicketManager::m_Wheel);
    type.Field("m_FreeSpins", &TicketManager::m_FreeSpins);
    type.Field("m_RewardedSpins", &TicketManager::m_RewardedSpins);
}

void TicketManager::HandleCreate() {
    m_Wheel->OnWheelActivated.Subscribe(this, &TicketManager::UseTicket);
}

// Free spins go first: with 4 of each, the first four activations take free ones and the next four
// rewarded ones. With none left, nothing changes and no event is raised.
void TicketManager::UseTicket() {
    if (m_FreeSpins > 0) {
        SetFreeSpinsCount(m_FreeSpins - 1);
    } else if (m_RewardedSpins > 0) {
        SetRewardedSpinsCount(m_RewardedSpins - 1);
    }
}

// Stores the count before raising the event, so listeners that read it back see the new value.
// Setting -1 stores 0, and the event is raised even if the count stays the same.
void TicketManager::SetCount(int& tickets, int count) {
    tickets = std::max(count, 0);
    OnSpinNumberUpdated.Raise();
}

void FortuneWheelContainer::Describe(engine::TypeInfo<FortuneWheelContainer>& type) {
    type.Field("m_StartTweener", &FortuneWheelContainer::m_StartTweener);
    type.Field("m_StopTweener", &FortuneWheelContainer::m_StopTweener);
    type.Field("m_FreeButton", &FortuneWheelContainer::m_FreeButton);
    type.Field("m_RewardedButton", &FortuneWheelContainer::m_RewardedButton);
    type.Field("m_NoSpinButton", &FortuneWheelContainer::m_NoSpinButton);
    type.Field("m_Title", &FortuneWheelContainer::m_Title);
    type.Field("m_CloseButton", &FortuneWheelContainer::m_CloseButton);
    type.Field("m_FortuneWheel", &FortuneWheelContainer::m_FortuneWheel);
    type.Field("m_TicketManager", &FortuneWheelContainer::m_TicketManager);
    type.Operation("ActivateWheel", &FortuneWheelContainer::ActivateWheel);
}

void FortuneWheelContainer::HandleCreate() {
    m_FortuneWheel->OnWheelStopped.Subscribe(this, &FortuneWheelContainer::DisableWheel);
    if (const auto video = m_RewardedButton->GetComponent<Widgets::RewardedAdButton>()) {
        // A video that was not watched to the end leaves the buttons as they are, so the player
        // can try again.
        video->OnRewardedAdCompleted.Subscribe(this, [this](bool watched) {
            if (watched) ActivateWheel();
        });
    }
    // No spin has stopped yet at this point, so the first button has to be chosen here.
    EnableCorrectSpinButton();
}

void FortuneWheelContainer::ActivateWheel() {
    m_StartTweener->Play();
    HideSpinButtons();
    m_Title->SetActive(false);
    m_CloseButton->SetActive(false);
    m_FortuneWheel->ActivateWheel();
}

void FortuneWheelContainer::DisableWheel() {
    m_StopTweener->Play();
    // The ticket was taken at activation, so the counts already tell what comes next: a spin that
    // used the last free ticket brings up the rewarded button here.
    EnableCorrectSpinButton();
    m_Title->SetActive(true);
    m_CloseButton->SetActive(true);
    m_FortuneWheel->DisableWheel();
}

void FortuneWheelContainer::HideSpinButtons() {
    for (const auto& button : {m_FreeButton, m_RewardedButton, m_NoSpinButton}) button->SetActive(false);
}

// Hides all three before showing one, so two are never left on together. The order of the tests
// matches `UseTicket`, so the button offered is for the kind of ticket that will be taken.
void FortuneWheelContainer::EnableCorrectSpinButton() {
    HideSpinButtons();
    const auto& button = m_TicketManager->FreeSpins() > 0       ? m_FreeButton
                         : m_TicketManager->RewardedSpins() > 0 ? m_RewardedButton
                                                                : m_NoSpinButton;
    button->SetActive(true);
}

void FortuneWheelControlsManager::Describe(engine::TypeInfo<FortuneWheelControlsManager>& type) {
    type.Field("m_Wheel", &FortuneWheelControlsManager::m_Wheel);
}

void FortuneWheelControlsManager::HandleCreate() {
    m_Wheel->OnWheelActivated.Subscribe(this, &FortuneWheelControlsManager::ActivateControls);
    m_Wheel->OnWheelDisabled.Subscribe(this, &FortuneWheelControlsManager::DisableControls);
}

void FortuneWheelControlsManager::ActivateControls() {
    // The flag is set in the same step as it is tested, so a repeated activation does not add the
    // controls twice.
    if (!std::exchange(m_IsControllableAdded, true)) Controls::ControlManager::Instance().AddControllable(m_Controls);
}

void FortuneWheelControlsManager::DisableControls() {
    // Does nothing unless the controls were added, which lets `HandleDestroy` call this whether or
    // not the wheel was disabled before.
    if (std::exchange(m_IsControllableAdded, false))
        Controls::ControlManager::Instance().RemoveControllable(m_Controls);
}

}  // namespace Tarnwell::FortuneWheel
