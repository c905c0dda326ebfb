#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

class SkinSelector;

/// Shows its caption while the shop's preview wears a silhouette, that is while the selected cell is a locked one.
class SilhouetteCaption final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SilhouetteCaption>& type);

private:
    void HandleDisable() override;
    void LateUpdate() override;

    std::vector<engine::Ref<SkinSelector>> m_Cells;
    engine::Ref<engine::SceneObject> m_Caption;
};

}  // namespace sablewing::QXJ
