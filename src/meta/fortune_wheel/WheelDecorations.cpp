/*
 * Small components around the wheel that react to events instead of polling. The rays and the
 * tutorial hand follow the wheel, the counter follows the ticket manager, and the menu button
 * follows the game's state. Each subscribes in `HandleCreate` and holds little state of its own.
 */
#include "meta/fortune_wheel/WheelDecorations.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/tweening/DOTweener.h"

namespace Tarnwell::FortuneWheel {

using Templates::Core::State;

void FortuneWheelGodRays::Describe(engine::TypeInfo<FortuneWheelGodRays>& type) {
    type.Field("m_FortuneWheel", &FortuneWheelGodRays::m_FortuneWheel);
}

void FortuneWheelGodRays::HandleCreate() {
    m_Rays = GetComponent<engine::Image>();
    // Nothing sets the image before the first free spin, so until then it stays as authored.
    m_FortuneWheel->OnWheelFreeWheeling.Subscribe(this, [this] { m_Rays->SetEnabled(true); });
    m_FortuneWheel->OnWheelStopped.Subscribe(this, [this] { m_Rays->SetEnabled(false); });
}

void FortuneWheelMenuButton::Describe(engine::TypeInfo<FortuneWheelMenuButton>& type) {
    type.Field("m_Button", &FortuneWheelMenuButton::m_Button);
}

void FortuneWheelMenuButton::HandleCreate() {
    Templates::Core::BaseGameManager::Instance()->OnStateChanged.Subscribe(
        this, [this](State state) { m_Button->SetActive(state == State::MENU); });
}

void FortuneWheelSpinCounter::Describe(engine::TypeInfo<FortuneWheelSpinCounter>& type) {
    type.Field("m_TicketManager", &FortuneWheelSpinCounter::m_TicketManager);
    type.Field("m_Text", &FortuneWheelSpinCounter::m_Text);
}

// The event reports changes only; `Start` writes the first text.
void FortuneWheelSpinCounter::HandleCreate() {
    m_TicketManager->OnSpinNumberUpdated.Subscribe(this, &FortuneWheelSpinCounter::UpdateText);
}

void FortuneWheelSpinCounter::UpdateText() {
    // Adds both kinds, so 3 free and 4 rewarded spins show as 7.
    m_Text->SetText(std::to_string(m_TicketManager->FreeSpins() + m_TicketManager->RewardedSpins()));
}

void FortuneWheelTutorialHand::Describe(engine::TypeInfo<FortuneWheelTutorialHand>& type) {
    type.Field("m_TutorialHand", &FortuneWheelTutorialHand::m_TutorialHand);
    type.Field("m_HandTweener", &FortuneWheelTutorialHand::m_HandTweener);
    type.Field("m_Wheel", &FortuneWheelTutorialHand::m_Wheel);
    type.Field("m_TimeBeforeTutorialAppearance", &FortuneWheelTutorialHand::m_TimeBeforeTutorialAppearance);
}

// A drag or a free spin shows that the player needs no help, so both hide the hand. A release
// starts the wait for it.
void FortuneWheelTutorialHand::HandleCreate() {
    m_Wheel->OnWheelMovedByPlayer.Subscribe(this, &FortuneWheelTutorialHand::HideTutorial);
    m_Wheel->OnWheelFreeWheeling.Subscribe(this, &FortuneWheelTutorialHand::HideTutorial);
    m_Wheel->OnWheelReleasedByPlayer.Subscribe(this, &FortuneWheelTutorialHand::ShowTutorial);
}

void FortuneWheelTutorialHand::ShowTutorial() {
    // Cancels a wait still running, so after two quick releases the delay counts from the second
    // and one routine is left.
    HideTutorial();
    m_TutorialRoutine = StartRoutine(CO_HandTutorialRoutine());
}

void FortuneWheelTutorialHand::HideTutorial() {
    // Stopping comes first in importance: hiding the image alone would let a pending routine show
    // it again later.
    m_TutorialRoutine.Stop();
    m_TutorialHand->SetEnabled(false);
}

engine::Routine FortuneWheelTutorialHand::CO_HandTutorialRoutine() {
    co_await engine::Seconds(m_TimeBeforeTutorialAppearance);
    m_TutorialHand->SetEnabled(true);
    m_HandTweener->Play();
    // Placed anew at each showing, so the position left by an earlier one does not carry over.
    m_HandTweener->Object().SetLocalPosition({400, 0, 0});
}

}  // namespace Tarnwell::FortuneWheel
