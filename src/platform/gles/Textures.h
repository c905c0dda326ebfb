#pragma once

#include "engine/render/Texture.h"
#include "platform/gles/GlObject.h"

namespace platform::gles {

/// Keeps textures on the device up to date, and makes targets of render textures.
class Textures {
public:
    explicit Textures(std::shared_ptr<Context> context);

    /// Has the current context make its first mipmaps, which the software renderer compiles shaders for, a tenth of a
    /// second's work before the first picture. Every texture later takes the same shaders.
    static void PrepareMipmapping();

    /// Null binds plain white.
    void BindSampler(int unit, const engine::Texture* texture);
    void BindImage(int unit, const engine::Texture& texture);

    unsigned Framebuffer(const engine::RenderTexture& texture);
    /// A multisampled framebuffer with depth, of the texture's size, to be resolved into `Framebuffer`.
    unsigned SmoothFramebuffer(const engine::RenderTexture& texture);
    /// The texture itself with a depth buffer, for drawing over what it holds.
    unsigned DepthFramebuffer(const engine::RenderTexture& texture);

    engine::Bitmap Read(const engine::RenderTexture& texture);

private:
    struct Resource;

    Resource& Prepare(const engine::Texture& texture);
    GlObject MakeRenderbuffer(unsigned format, engine::Vec2i size, int samples, unsigned attachment) const;

    std::shared_ptr<Context> m_Context;
    engine::Texture2D m_White;
    int m_Samples = 0;
};

}  // namespace platform::gles
