#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// The switch of the runner's blob shadow, which is off while it is in the air.
class ShadowBehaviour final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ShadowBehaviour>& type) {
        type.Field("m_Shadow", &ShadowBehaviour::m_Shadow);
    }

    void ManageShadow(bool active) { m_Shadow->SetActive(active); }

    engine::Ref<engine::SceneObject> m_Shadow;
};

}  // namespace sablewing::QXJ
