#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace sablewing::QXJ {

/// Scrolls the sprite of the image on its object.
class ScrollImageTexture final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<ScrollImageTexture>& type);

private:
    void Start() override;
    void Update() override;

    float m_ScrollXSpeed = 0.5f;  ///< Widths of the sprite a second.
    float m_ScrollYSpeed = 0.5f;
    engine::Ref<engine::Image> m_Image;
};

}  // namespace sablewing::QXJ
