#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Holds its object to one world scale, such as a sign inside a part that the level mirrors.
class ScaleReseter final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ScaleReseter>& type);

    void SetScale();

    engine::Vec3 m_TargetScale = engine::ONE;

private:
    void HandleEnable() override;
};

}  // namespace sablewing::QXJ
