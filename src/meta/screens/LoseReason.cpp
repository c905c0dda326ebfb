/*
 * Explains a loss each time the object is enabled, by reading the runner's cause and localising
 * the matching text into the label. Without a runner or a cause the label is hidden.
 */
#include "meta/screens/LoseReason.h"

#include "engine/ui/Label.h"
#include "presentation/localization/LocalizedTMPText.h"
#include "run/character/CharacterModel.h"

namespace sablewing::QXJ {

void LoseReason::Describe(engine::TypeInfo<LoseReason>& type) {
    type.Field("m_Label", &LoseReason::m_Label);
    type.Field("m_HoleTextID", &LoseReason::m_HoleTextID);
    type.Field("m_PoolTextID", &LoseReason::m_PoolTextID);
}

void LoseReason::HandleEnable() {
    const auto runner = CharacterModel::Instance();
    const LoseCause cause = runner ? runner->LoseCause() : LoseCause::None;
    // Also switches the label back on after an earlier loss without a cause.
    m_Label->Object().SetActive(cause != LoseCause::None);
    if (cause == LoseCause::None) return;
    // Any cause other than Hole gets the pool text, so a new cause needs its own case here.
    Tarnwell::Localization::LocalizationTools::Localize(*m_Label,
                                                        cause == LoseCause::Hole ? m_HoleTextID : m_PoolTextID);
}

}  // namespace sablewing::QXJ
