#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Overlay.h"

namespace engine {

class ComputeShader;
class Material;
class Mesh;
class Shader;

/// One drawn copy of a mesh.
struct Instance {
    Vec4 toWorld[3];  ///< The first three rows of the matrix.
    Vec4 color;
    Vec4 emission;  ///< "_Fade" in w.
};

struct DrawCall {
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;  ///< Null for a run of the pass's flat triangles.
    int subMesh = 0;
    std::uint32_t first = 0;  ///< Into the pass's instances; for flat triangles, into its indices.
    std::uint32_t count = 0;
    bool mirrored = false;             ///< A negative scale has turned the winding round.
    const Texture* texture = nullptr;  ///< In place of the material's main texture.
    std::optional<Rect> scissor;
    int shaderPass = 0;
};

/// What every shader is told about the view: the block of the same name in shaders/common.glsl.
struct ViewUniforms {
    Mat4 viewProjection{1};
    Vec4 eye;           ///< Position with w 1, or for parallel rays the direction towards the viewer with w 0.
    Vec4 fogPlane;      ///< Its product with a world position is the amount of fog, not yet clamped.
    Vec4 fogColor;      ///< Also the colour of the sky's lower part.
    Vec4 skyColor;      ///< At the top of the picture.
    Vec4 skyRamp;       ///< Pixel row times x plus y is the way from the one to the other; z is the time in seconds.
    Vec4 sunDirection;  ///< Towards the sun.
    Vec4 highlightDirection;  ///< The normal that mirrors the sun into the middle of the view.
    Vec4 sunColor;
    Vec4 ambientAbove;
    Vec4 ambientBelow;
};

/// A list of draws into one target: a camera's view, the overlay or a blit. Its pointers hold until it is drawn.
struct RenderPass {
    const RenderTexture* target = nullptr;  ///< Null for the screen.
    Rect viewport;                          ///< Pixels.
    std::optional<Color> clearColor;
    bool hasDepth = false;  ///< Drawn against a depth buffer, cleared first, and with smoothed edges.
    ViewUniforms view;
    std::vector<DrawCall> draws;
    std::vector<Instance> instances;
    std::vector<OverlayVertex> flatVertices;
    std::vector<std::uint32_t> flatIndices;
};

/// The graphics processor, as far as the engine needs it.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual void BeginFrame(Vec2i screenSize) = 0;
    virtual void Draw(const RenderPass& pass) = 0;
    /// Puts the picture into the window's buffer; showing that is up to the window.
    virtual void EndFrame() = 0;

    virtual void Dispatch(const ComputeShader& shader, int kernel, Vec3i groups) = 0;
    /// The pixels of a texture or, for null, of the screen as last drawn.
    virtual Bitmap Read(const RenderTexture* source) = 0;
    virtual bool Supports(const Shader& shader) = 0;
};

/// Draws nothing and reads black. Tests derive from it to watch what is asked of a device.
class NullRenderDevice : public RenderDevice {
public:
    void BeginFrame(Vec2i screenSize) override { m_ScreenSize = screenSize; }
    void Draw(const RenderPass&) override {}
    void EndFrame() override {}
    void Dispatch(const ComputeShader&, int, Vec3i) override {}
    Bitmap Read(const RenderTexture* source) override {
        return source ? Bitmap(source->Size()) : Bitmap(m_ScreenSize, Color32::From(BLACK));
    }
    bool Supports(const Shader&) override { return true; }

private:
    Vec2i m_ScreenSize;
};

inline std::shared_ptr<RenderDevice> MakeNullRenderDevice() {
    return std::make_shared<NullRenderDevice>();
}

}  // namespace engine
