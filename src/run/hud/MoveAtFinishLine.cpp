/*
 * Records the object's anchored position at creation, tweens the object to a target when the
 * finish line event fires, and puts it back at the recorded position on enable.
 */
#include "run/hud/MoveAtFinishLine.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "run/finish/FinishLineBehaviour.h"

namespace sablewing::QXJ {

void MoveAtFinishLine::Describe(engine::TypeInfo<MoveAtFinishLine>& type) {
    type.Field("m_Target", &MoveAtFinishLine::m_Target);
    type.Field("m_Duration", &MoveAtFinishLine::m_Duration);
}

void MoveAtFinishLine::HandleCreate() {
    m_Home = Object().GetComponent<engine::RectTransform>()->AnchoredPosition();
    FinishLineBehaviour::OnFinishLineReached.Subscribe(this, &MoveAtFinishLine::Move);
}

void MoveAtFinishLine::HandleEnable() {
    // A move still under way would go on writing the position after the reset, so it is ended
    // first.
    engine::tween::Kill(Object());
    Object().GetComponent<engine::RectTransform>()->SetAnchoredPosition(m_Home);
}

void MoveAtFinishLine::Move() {
    engine::tween::Move(Object(), m_Target->Position(), m_Duration).Eased(engine::Curve::EaseInOut());
}

}  // namespace sablewing::QXJ
