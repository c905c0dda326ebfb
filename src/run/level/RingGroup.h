#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "run/flow/GameplayColors.h"

namespace engine {
class Material;
}

namespace sablewing::QXJ {

/// Gives every ring beneath it one colour when its file is loaded, so that a layout is written once for all three.
class RingGroup final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<RingGroup>& type);

    GameplayColors m_Color = GameplayColors::Red;
    std::shared_ptr<engine::Material> m_Material;

private:
    void PaintTemplate();
};

}  // namespace sablewing::QXJ
