/*
 * Hides a canvas group and stops it taking input while another object is active, then fades it
 * back in once that object is gone.
 */
#include "meta/win/HoldForRanking.h"

#include "engine/tween/ColorTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace sablewing::QXJ {

void HoldForRanking::Describe(engine::TypeInfo<HoldForRanking>& type) {
    type.Field("m_Ranking", &HoldForRanking::m_Ranking);
    type.Field("m_Group", &HoldForRanking::m_Group);
    type.Field("m_FadeDuration", &HoldForRanking::m_FadeDuration);
}

void HoldForRanking::HandleEnable() {
    m_IsHeld = false;
    m_Group->SetAlpha(1);
    m_Group->SetInteractable(true);
    Update();
}

void HoldForRanking::Update() {
    const bool held = m_Ranking && m_Ranking->ActiveInHierarchy();
    // Goes on only when the state flips; otherwise the fade below would be killed and started
    // again on each update.
    if (std::exchange(m_IsHeld, held) == held) return;
    engine::tween::Kill(*m_Group);
    m_Group->SetInteractable(!held);
    if (held) {
        m_Group->SetAlpha(0);
        return;
    }
    engine::tween::Fade(*m_Group, 1, m_FadeDuration).Unscaled();
}

}  // namespace sablewing::QXJ
