#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Tarnwell::Metaballs {

/// Blurs the picture of the camera on its object, at a quarter of its size. Cut at a level of alpha, as by
/// shaders/metaballs, things that are close then melt together. It switches itself off without a usable shader.
///
///     MetaballBlur: {iterations: 3, blurSpread: 0.6, blurShader: shaders/four_tap_blur}
class MetaballBlur final : public engine::Component, public engine::PostEffect {
public:
    static void Describe(engine::TypeInfo<MetaballBlur>& type);

    void Apply(const engine::RenderTexture& source, engine::RenderTexture& target) override;

    /// One for all blurs, made from the shader of the first that asks.
    engine::Material& material() const;
    void DownSample4x(const engine::RenderTexture& source, engine::RenderTexture& destination) const;
    void FourTapCone(const engine::RenderTexture& source, engine::RenderTexture& destination, int iteration) const;

    int iterations = 3;
    float blurSpread = 0.6f;  ///< Pixels by which each pass reaches further than the one before.
    std::shared_ptr<engine::Shader> blurShader;

private:
    void Start() override;
    void HandleDisable() override { m_Material->reset(); }
    void BlitCorners(const engine::RenderTexture& source, engine::RenderTexture& destination, float offset) const;

    static inline engine::Static<std::unique_ptr<engine::Material>> m_Material;
};

}  // namespace Tarnwell::Metaballs
