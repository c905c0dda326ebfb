#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/host/System.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/OverlayQueue.h"

namespace engine {

class Camera;
class Renderer;

/// Knows the enabled renderers and cameras, and draws the frame: cameras with a target, cameras of the screen, the
/// overlay, and the renderers above it.
class RenderSystem {
public:
    static Vec2i ScreenSize();
    static RenderDevice& Device();
    /// For a pass whose positions are pixels of the viewport.
    static ViewUniforms PixelUniforms(Vec2 size);

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera) { m_Cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(m_Cameras, &camera); }
    std::span<Camera* const> Cameras() const { return m_Cameras; }
    void AddOverlaySource(std::function<void(Overlay&)> source) { m_OverlaySources.push_back(std::move(source)); }

    void DrawFrame();
    void Render(Camera& camera);
    /// Counts the pass and hands it to the device.
    void Submit(const RenderPass& pass);
    /// A null target is the screen.
    void Blit(const Texture& source, const RenderTexture* target, const Rect& viewport, const Material& material,
              int shaderPass);

    const RenderStats& Stats() const { return m_LastFrame; }

private:
    std::vector<Camera*> CamerasToDraw() const;
    void DrawScene(const Camera& camera, const RenderTexture* target, const Rect& viewport);
    void DrawOverlay();
    void BeginPass(const RenderTexture* target, const Rect& viewport);

    std::vector<Renderer*> m_Renderers;
    std::vector<const Renderer*> m_OverlayRenderers;  ///< Kept between frames for its memory only.
    std::vector<Camera*> m_Cameras;
    std::vector<std::function<void(Overlay&)>> m_OverlaySources;

    OverlayQueue m_Overlay;
    DrawList m_List;
    RenderPass m_Pass;
    struct {
        int frame = 0;
        Vec2i size;
    } m_LastPicture;  ///< The last that a camera filled.
    RenderStats m_ThisFrame;
    RenderStats m_LastFrame;
};

}  // namespace engine
