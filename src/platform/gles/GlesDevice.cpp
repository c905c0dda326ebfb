#include "platform/gles/GlesDevice.h"

#include <GLES3/gl31.h>
#include <malloc.h>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "platform/gles/Geometry.h"
#include "platform/gles/Programs.h"
#include "platform/gles/Textures.h"

namespace platform::gles {
namespace {

using engine::BlendMode;
using engine::Rect;
using engine::RenderTexture;
using engine::Vec2i;

constexpr GLuint VIEW_BLOCK = 0;

/// A software renderer allocates and frees tens of megabytes in every frame. Left alone, the C library hands them back
/// to the system each time, and faulting them in again takes ten times as long as the geometry itself.
void KeepFreedMemory() {
#ifdef M_TRIM_THRESHOLD
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
}

void Enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void Scissor(const Rect& rect) {
    const Vec2i low = glm::round(rect.min);
    const Vec2i size = glm::max(Vec2i(glm::round(rect.Max())) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

void Copy(GLuint from, GLuint to, Vec2i size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// Targets end up with premultiplied alpha, which is what lets a camera's picture be laid over the interface.
void Apply(const engine::DrawCall& draw) {
    const engine::RenderState& state = draw.material->State();
    Enable(GL_BLEND, state.blend != BlendMode::Opaque);
    if (state.blend == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    if (state.blend == BlendMode::Alpha) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    Enable(GL_CULL_FACE, draw.mesh && !state.doubleSided);
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
}

class GlesDevice final : public engine::RenderDevice {
public:
    explicit GlesDevice(bool shown) : m_Shown(shown) {
        KeepFreedMemory();
        glDisable(GL_DITHER);
        glBindBufferBase(GL_UNIFORM_BUFFER, VIEW_BLOCK, m_View.Name());
    }

    void BeginFrame(Vec2i screenSize) override { m_Screen.Resize(screenSize); }

    void Draw(const engine::RenderPass& pass) override {
        const RenderTexture& target = pass.target ? *pass.target : m_Screen;
        // What a target holds cannot be copied into its multisampled twin, so only a pass that clears is smoothed. One
        // that draws nothing gives the same picture without the twin, whose depth no other pass reads: on the software
        // renderer the twin's buffers and its first resolve take a tenth of a second, before the first picture.
        const bool clearsOnly = pass.clearColor && pass.draws.empty();
        const bool hasDepth = pass.hasDepth && !clearsOnly;
        const bool smooth = hasDepth && pass.clearColor;
        const GLuint framebuffer = smooth     ? m_Textures.SmoothFramebuffer(target)
                                   : hasDepth ? m_Textures.DepthFramebuffer(target)
                                              : m_Textures.Framebuffer(target);
        const bool partial = pass.viewport != Rect{{}, target.Size()};
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(pass.viewport.min.x, pass.viewport.min.y, pass.viewport.size.x, pass.viewport.size.y);
        Enable(GL_SCISSOR_TEST, partial);
        Scissor(pass.viewport);
        Clear(pass.clearColor, hasDepth);

        glBindBuffer(GL_UNIFORM_BUFFER, m_View.Name());
        glBufferData(GL_UNIFORM_BUFFER, sizeof(pass.view), &pass.view, GL_STREAM_DRAW);
        m_Geometry.Stream(pass);
        Enable(GL_DEPTH_TEST, pass.hasDepth);
        for (const engine::DrawCall& draw : pass.draws) {
            const engine::Material& material = *draw.material;
            const Program& program = PassProgram(m_Context, *material.GetShader(), draw.shaderPass);
            if (!program.IsValid()) continue;
            program.Use(material.Properties(), material.Properties(), draw.texture, m_Textures);
            Apply(draw);
            Enable(GL_SCISSOR_TEST, partial || draw.scissor);
            Scissor(draw.scissor.value_or(pass.viewport));
            m_Geometry.Draw(draw);
        }

        if (smooth) {
            Enable(GL_SCISSOR_TEST, partial);
            Scissor(pass.viewport);
            Copy(framebuffer, m_Textures.Framebuffer(target), target.Size());
            // Spares a phone's tiles the trip to memory.
            const GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
            glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, spent);
        }
    }

    void EndFrame() override {
        glDisable(GL_SCISSOR_TEST);
        // Read() takes the picture from the screen texture, so a window that no one sees needs no copy of it. On the
        // software renderer the first copy also compiles a shader, before the first picture.
        if (m_Shown) Copy(m_Textures.Framebuffer(m_Screen), 0, m_Screen.Size());
        if (const GLenum error = glGetError()) engine::log::Error("OpenGL reported error {:#06x}", error);
    }

    void Dispatch(const engine::ComputeShader& shader, int kernel, engine::Vec3i groups) override {
        const Program& program = KernelProgram(m_Context, shader, kernel);
        if (!program.IsValid()) return;
        program.Use(shader.Numbers(), shader.Textures(kernel), nullptr, m_Textures);
        glDispatchCompute(groups.x, groups.y, groups.z);
        glMemoryBarrier(GL_SHADER_IMAGE_ACCESS_BARRIER_BIT | GL_TEXTURE_FETCH_BARRIER_BIT | GL_FRAMEBUFFER_BARRIER_BIT);
    }

    engine::Bitmap Read(const RenderTexture* source) override {
        engine::Bitmap image = m_Textures.Read(source ? *source : m_Screen);
        if (!source) {
            for (engine::Color32& pixel : image.Pixels()) pixel.a = 255;
        }
        return image;
    }

    bool Supports(const engine::Shader& shader) override {
        for (int pass = 0; pass < shader.PassCount(); ++pass) {
            if (!PassProgram(m_Context, shader, pass).IsValid()) return false;
        }
        return true;
    }

private:
    static void Clear(const std::optional<engine::Color>& clearColor, bool hasDepth) {
        const engine::Color color = clearColor.value_or(engine::TRANSPARENT);
        glClearColor(color.r, color.g, color.b, color.a);
        glDepthMask(GL_TRUE);
        glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0) | (hasDepth ? GL_DEPTH_BUFFER_BIT : 0));
    }

    bool m_Shown;
    std::shared_ptr<Context> m_Context = std::make_shared<Context>();
    Textures m_Textures{m_Context};
    Geometry m_Geometry{m_Context};
    GlObject m_View{GlKind::Buffer, m_Context};
    RenderTexture m_Screen;  ///< Unlike the window's buffer, this can still be read after it was shown.
};

}  // namespace
}  // namespace platform::gles

void platform::PrepareGles() {
    gles::Textures::PrepareMipmapping();
}

std::shared_ptr<engine::RenderDevice> platform::MakeGlesDevice(bool shown) {
    return std::make_shared<gles::GlesDevice>(shown);
}
