/*
 * Refuses a purchase that the coins do not cover. Answer checks the price and gives the shake,
 * sound and vibration at once, then leaves the note to a routine that hides it after its time.
 */
#include "meta/shop/NotEnoughCoins.h"

#include "meta/screens/Feedback.h"
#include "meta/shop/SkinUnlockButton.h"
#include "presentation/widgets/Shaker.h"
#include "run/flow/Coins.h"

namespace sablewing::QXJ {

void NotEnoughCoins::Describe(engine::TypeInfo<NotEnoughCoins>& type) {
    type.Field("m_UnlockButton", &NotEnoughCoins::m_UnlockButton);
    type.Field("m_Shaker", &NotEnoughCoins::m_Shaker);
    type.Field("m_Note", &NotEnoughCoins::m_Note);
    type.Field("m_NoteDuration", &NotEnoughCoins::m_NoteDuration);
    type.Operation("Answer", &NotEnoughCoins::Answer);
}

void NotEnoughCoins::Answer() {
    // Silent when nothing is for sale or the coins suffice: a price of 300 is refused at 250
    // coins.
    if (!m_UnlockButton->IsForSale() || Coins::Enough(m_UnlockButton->Price())) return;
    m_Shaker->Shake();
    Feedback::Play(AudioEvents::Shop_NotEnoughCoins);
    Feedback::Vibrate(engine::HapticType::Failure);
    // An older routine would hide the new note too early: with presses at 0 and 1 second and a
    // duration of 1.6, at 1.6 instead of 2.6.
    StopRoutine(m_NoteRoutine);
    m_NoteRoutine = StartRoutine(Co_ShowNote());
}

void NotEnoughCoins::HandleDisable() {
    // Keeps a note that was cut short from still being there when the object is enabled again.
    m_Note->SetActive(false);
}

engine::Routine NotEnoughCoins::Co_ShowNote() {
    // Shown afresh, so that it pops in again.
    m_Note->SetActive(false);
    m_Note->SetActive(true);
    co_await engine::Seconds(m_NoteDuration);
    m_Note->SetActive(false);
}

}  // namespace sablewing::QXJ
