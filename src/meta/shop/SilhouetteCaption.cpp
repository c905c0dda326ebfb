#include "meta/shop/SilhouetteCaption.h"

#include <algorithm>

#include "meta/shop/SkinSelector.h"

namespace sablewing::QXJ {

void SilhouetteCaption::Describe(engine::TypeInfo<SilhouetteCaption>& type) {
    type.Field("m_Cells", &SilhouetteCaption::m_Cells);
    type.Field("m_Caption", &SilhouetteCaption::m_Caption);
}

void SilhouetteCaption::HandleDisable() {
    m_Caption->SetActive(false);
}

// The cells change in many ways, the roulette's hops among them: looking is simpler than listening.
void SilhouetteCaption::LateUpdate() {
    const bool isSilhouette = std::ranges::any_of(m_Cells, [](const engine::Ref<SkinSelector>& cell) {
        return cell->IsSelected() && !cell->IsUnlocked() && !cell->IsComingSoon();
    });
    if (m_Caption->ActiveSelf() != isSilhouette) m_Caption->SetActive(isSilhouette);
}

}  // namespace sablewing::QXJ
