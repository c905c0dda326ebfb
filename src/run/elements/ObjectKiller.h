#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Destroys its object once the runner has left it behind.
class ObjectKiller final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ObjectKiller>& type);

    float m_DistanceToKill = 20;

private:
    void LateUpdate() override;
};

}  // namespace sablewing::QXJ
