/*
 * Switches one of two objects on and the other off at start; both references must be set by then.
 */
#include "meta/widgets/ReplaceText.h"

namespace sablewing::QXJ {

void ReplaceText::Describe(engine::TypeInfo<ReplaceText>& type) {
    type.Field("m_EnglishText", &ReplaceText::m_EnglishText);
    type.Field("m_ChinaText", &ReplaceText::m_ChinaText);
}

void ReplaceText::Start() {
    m_EnglishText->SetActive(true);
    m_ChinaText->SetActive(false);
}

}  // namespace sablewing::QXJ
