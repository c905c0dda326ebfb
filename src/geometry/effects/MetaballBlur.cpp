/*
 * Shrinks the source to a quarter of its width and height, blurs it there in `iterations` passes,
 * and stretches the result over the target. Each pass reads the picture of the one before and
 * writes a fresh temporary texture. Shrinking and blurring both go through BlitCorners and the one
 * shared material.
 */
#include "geometry/effects/MetaballBlur.h"

#include <array>

#include "engine/render/Graphics.h"

namespace Tarnwell::Metaballs {

using engine::RenderTexture;

void MetaballBlur::Describe(engine::TypeInfo<MetaballBlur>& type) {
    type.Field("iterations", &MetaballBlur::iterations);
    type.Field("blurSpread", &MetaballBlur::blurSpread);
    type.Field("blurShader", &MetaballBlur::blurShader);
}

void MetaballBlur::Start() {
    // The order of the tests matters: material() would otherwise be built from a null shader.
    if (!blurShader || !material().GetShader()->IsSupported()) SetEnabled(false);
}

engine::Material& MetaballBlur::material() const {
    if (!*m_Material) *m_Material = std::make_unique<engine::Material>(blurShader);
    return **m_Material;
}

void MetaballBlur::Apply(const RenderTexture& source, RenderTexture& target) {
    // 1920x1080 becomes 480x270. The floor of 1 keeps a source under 4 pixels from giving an empty
    // texture.
    const engine::Vec2i size = glm::max(source.Size() / 4, 1);
    std::shared_ptr<RenderTexture> picture = engine::graphics::TemporaryTexture(size);
    DownSample4x(source, *picture);
    for (int iteration = 0; iteration < iterations; ++iteration) {
        std::shared_ptr<RenderTexture> next = engine::graphics::TemporaryTexture(size);
        FourTapCone(*picture, *next, iteration);
        picture = std::move(next);
    }
    engine::graphics::Blit(*picture, target);
}

void MetaballBlur::DownSample4x(const RenderTexture& source, RenderTexture& destination) const {
    BlitCorners(source, destination, 1);
}

void MetaballBlur::FourTapCone(const RenderTexture& source, RenderTexture& destination, int iteration) const {
    // With a spread of 0.6, three passes sample at offsets 0.5, 1.1 and 1.7.
    BlitCorners(source, destination, blurSpread * iteration + 0.5f);
}

void MetaballBlur::BlitCorners(const RenderTexture& source, RenderTexture& destination, float offset) const {
    const std::array<engine::Vec2, 4> taps{
        {{-offset, -offset}, {-offset, offset}, {offset, offset}, {offset, -offset}}};
    engine::graphics::BlitMultiTap(source, destination, material(), taps);
}

}  // namespace Tarnwell::Metaballs
