/*
 * Draws a frame from the registered cameras, renderers and overlay sources. DrawFrame picks the
 * cameras, lets the sources fill the overlay, then renders the cameras and last the overlay. The
 * passes are built one at a time in the shared m_Pass, between BeginPass and Submit, and their
 * draws are gathered through the equally shared m_List, so a pass must be submitted before the
 * next is begun. Submit counts what it sends, and the counts become Stats when the frame ends.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/StockAssets.h"

namespace engine {
namespace {

constexpr float OVERLAY_DEPTH = 10000;  ///< How far, in pixels, things over the interface may stand out of the screen.
// The largest gap in the frame count at which the last picture is held: one from frame 10 still
// stands in frame 13, but not in 14.
constexpr int HELD_FRAMES = 3;
// The identity's rows, white, no emission, and a "_Fade" of 1.
constexpr Instance UNMOVED{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}, {1, 1, 1, 1}, {0, 0, 0, 1}};

bool HasFog(const Camera& camera) {
    return RenderSettings::Current().fog && camera.m_SeesFog;
}

// Clip space is 2 high, hence the half in pixelsPerUnit: a parallel view 10 units high has
// projection[1][1] = 0.2, and on 1080 pixels that makes 108 per unit. Fog shortens the reach only
// under a sky, whose cleared colour is the fog's own: with m_Far 500 and fogEnd 120 it is 120,
// with m_Far 80 it stays 80.
View ViewOf(const Camera& camera) {
    const Mat4 projection = camera.Projection();
    const bool hidesBeyondFog = HasFog(camera) && camera.m_Clear == CameraClear::Sky;
    return {.viewProjection = projection * camera.WorldToView(),
            .position = camera.Object().Position(),
            .rotation = camera.Object().Rotation(),
            .isParallel = camera.m_IsOrthographic,
            .pixelsPerUnit = projection[1][1] * camera.PixelHeight() / 2,
            .reach = hidesBeyondFog ? std::min(camera.m_Far, RenderSettings::Current().fogEnd) : camera.m_Far};
}

// One unit is one pixel, with the origin at the lower left: at 1920 by 1080 the point (960, 540)
// is the middle of the picture. The viewer stands at the near end of the depth range.
View PixelView(Vec2 size) {
    return {.viewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -OVERLAY_DEPTH, OVERLAY_DEPTH),
            .position = Vec3(size / 2.0f, -OVERLAY_DEPTH),
            .isParallel = true};
}

/// With light, but with neither fog nor sky.
ViewUniforms UniformsOf(const View& view) {
    const RenderSettings& settings = RenderSettings::Current();
    const Vec3 backwards = view.rotation * -FORWARD;
    const Vec3 sun = Normalized(settings.sunDirection);
    // The fields left out are zero. A zero fogPlane gives no fog at any position, so callers add
    // fog and sky afterwards.
    return {.viewProjection = view.viewProjection,
            .eye = view.isParallel ? Vec4(backwards, 0) : Vec4(view.position, 1),
            .fogColor = settings.fogColor.ToVec4(),
            .skyRamp = {0, 0, Time::Now(), 0},
            .sunDirection = Vec4(sun, 0),
            .highlightDirection = Vec4(Normalized(sun + backwards), 0),
            .sunColor = settings.sunColor.ToVec4(),
            .ambientAbove = settings.ambientAbove.ToVec4(),
            .ambientBelow = settings.ambientBelow.ToVec4()};
}

// Measures along the view direction, not as the distance from the eye. With the camera at the
// origin, fogStart 30 and fogEnd 120, a point 75 in front gets (75 - 30) / 90 = 0.5. The lower
// limit of the divisor avoids a division by zero when start and end are equal.
Vec4 FogPlane(const View& view) {
    const RenderSettings& settings = RenderSettings::Current();
    const Vec3 forward = view.rotation * FORWARD;
    return Vec4(forward, -glm::dot(forward, view.position) - settings.fogStart) /
           std::max(settings.fogEnd - settings.fogStart, 1e-3f);
}

void AppendFullScreen(RenderPass& pass, DrawCall draw) {
    draw.mesh = &System<StockAssets>().quad;
    // Read before the push below, so that it is the index of the instance about to be added.
    draw.first = pass.instances.size();
    draw.count = 1;
    pass.draws.push_back(draw);
    pass.instances.push_back(UNMOVED);
}

/// Below the sky's band the cleared colour is all that is needed.
void AppendSky(RenderPass& pass, const Camera& camera) {
    // For a viewport 1080 high from row 0 and m_SkyHeight 0.25, the band is 270 high and starts at
    // row 810. The ramp is then row / 270 - 3, which is 0 at row 810 and 1 at row 1080. At least
    // one pixel of height keeps the divisions defined.
    const float height = std::max(pass.viewport.size.y * Clamp01(camera.m_SkyHeight), 1.0f);
    const float bottom = pass.viewport.Max().y - height;
    pass.clearColor = RenderSettings::Current().fogColor.WithAlpha(1);
    pass.view.skyColor = camera.m_Background.ToVec4();
    pass.view.skyRamp.x = 1 / height;
    pass.view.skyRamp.y = -bottom / height;
    AppendFullScreen(pass, {.material = System<StockAssets>().sky.get(),
                            .scissor = Rect::FromCorners({pass.viewport.min.x, bottom}, pass.viewport.Max())});
}

// A camera that clears nothing or fills only a part of the screen lets older pixels show, so it
// does not count.
bool CoversScreen(const Camera* camera) {
    return !camera->m_Target && camera->m_Clear != CameraClear::Nothing && camera->m_Viewport == Rect{{0, 0}, {1, 1}};
}

}  // namespace

void AddOverlaySource(std::function<void(Overlay&)> source) {
    System<RenderSystem>().AddOverlaySource(std::move(source));
}

// At least 1 by 1, because PixelView's projection divides by the size.
Vec2i RenderSystem::ScreenSize() {
    return glm::max(App().GetHost().window->Size(), 1);
}

RenderDevice& RenderSystem::Device() {
    return *App().GetHost().renderer;
}

ViewUniforms RenderSystem::PixelUniforms(Vec2 size) {
    return UniformsOf(PixelView(size));
}

// The renderer keeps its own place in the list, which spares Remove a search. It must not be added
// again before it is removed, since it can remember only one place.
void RenderSystem::Add(Renderer& renderer) {
    renderer.m_ListIndex = m_Renderers.size();
    m_Renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    const std::size_t index = renderer.m_ListIndex;
    // A renderer that is not in the list may still hold an index in range, so the pointer is
    // compared too. This makes a second Remove do nothing.
    if (index >= m_Renderers.size() || m_Renderers[index] != &renderer) return;
    // The last entry fills the gap: removing A from A, B, C leaves C, B, with C's index now 0. The
    // order of the list therefore means nothing.
    m_Renderers[index] = m_Renderers.back();
    m_Renderers[index]->m_ListIndex = index;
    m_Renderers.pop_back();
}

void RenderSystem::DrawFrame() {
    const std::vector<Camera*> cameras = CamerasToDraw();
    const bool isCovered = std::ranges::any_of(cameras, CoversScreen);
    if (isCovered) {
        m_LastPicture = {Time::FrameCount(), ScreenSize()};
    } else if (m_LastPicture.size == ScreenSize() && Time::FrameCount() - m_LastPicture.frame <= HELD_FRAMES) {
        // Between two levels there is no camera for a moment. Showing the last picture again saves a flash.
        Device().BeginFrame(ScreenSize());
        // Leaves before the overlay sources run and before any camera renders, even one with a
        // target. Stats keeps the counts of the last frame that was drawn.
        return Device().EndFrame();
    }

    // Also drops the counts of passes submitted since the last frame ended.
    m_ThisFrame = {};
    m_Overlay.Clear();
    for (std::size_t i = 0; i < m_OverlaySources.size(); ++i) {
        log::Guard("the overlay", [&] { m_OverlaySources[i](m_Overlay); });
    }

    Device().BeginFrame(ScreenSize());
    // Clears the whole screen first, as the cameras may leave parts of it unpainted.
    if (!isCovered) {
        BeginPass(nullptr, {{}, ScreenSize()});
        m_Pass.clearColor = RenderSettings::Current().fogColor.WithAlpha(1);
        Submit(m_Pass);
    }
    for (Camera* camera : cameras) log::Guard("a camera", [&] { Render(*camera); });
    log::Guard("the overlay", [&] { DrawOverlay(); });
    Device().EndFrame();
    m_LastFrame = m_ThisFrame;
}

std::vector<Camera*> RenderSystem::CamerasToDraw() const {
    std::vector<Camera*> cameras = m_Cameras;
    // False sorts before true, so cameras with a target come first and their textures are ready
    // for the cameras of the screen. Equal orders keep the order in which the cameras were added.
    std::ranges::stable_sort(cameras, {}, [](const Camera* c) { return std::pair(!c->m_Target, c->m_Order); });
    // What a later camera paints over is not worth drawing.
    const auto cover = std::find_if(cameras.rbegin(), cameras.rend(), CoversScreen);
    if (cover != cameras.rend()) {
        // Erases from the first camera of the screen up to the last covering one, which stays.
        // With T drawing to a target and B covering, T, A, B, C becomes T, B, C.
        cameras.erase(std::ranges::find(cameras, nullptr, &Camera::m_Target), std::prev(cover.base()));
    }
    return cameras;
}

void RenderSystem::Render(Camera& camera) {
    const Rect viewport = camera.PixelRect();
    if (viewport.size.x < 1 || viewport.size.y < 1) return;

    std::vector<Ref<PostEffect>> effects = camera.Object().GetComponents<PostEffect>();
    std::erase_if(effects, [](const Ref<PostEffect>& effect) { return !effect.As<Component>()->IsActiveAndEnabled(); });
    if (effects.empty()) return DrawScene(camera, camera.m_Target.get(), viewport);

    // The effects work on a picture of the viewport's size that starts at (0, 0); only the final
    // Blit puts it in its place in the target.
    std::shared_ptr<RenderTexture> picture = graphics::TemporaryTexture(viewport.size);
    DrawScene(camera, picture.get(), {{}, viewport.size});
    for (const Ref<PostEffect>& effect : effects) {
        // Apply reads one picture while it writes another, so each effect gets a new texture to
        // write to.
        std::shared_ptr<RenderTexture> next = graphics::TemporaryTexture(viewport.size);
        effect->Apply(*picture, *next);
        picture = std::move(next);
    }
    Blit(*picture, camera.m_Target.get(), viewport, *System<StockAssets>().blit, 0);
}

void RenderSystem::DrawScene(const Camera& camera, const RenderTexture* target, const Rect& viewport) {
    const View view = ViewOf(camera);
    m_List.Begin(view);
    for (const Renderer* renderer : m_Renderers) {
        if (!renderer->m_IsOverlay && camera.m_CullingMask.Contains(renderer->Object().Layer()))
            renderer->Collect(m_List);
    }
    m_Overlay.CollectInWorld(m_List, camera.m_CullingMask);

    BeginPass(target, viewport);
    // Has to follow BeginPass, which turns it off.
    m_Pass.hasDepth = true;
    m_Pass.view = UniformsOf(view);
    if (HasFog(camera)) m_Pass.view.fogPlane = FogPlane(view);
    // The sky goes between the two: after the opaque draws, and before the blended ones, which
    // have to mix with it.
    m_List.EndOpaque(m_Pass);
    if (camera.m_Clear == CameraClear::Sky) AppendSky(m_Pass, camera);
    if (const Color& color = camera.m_Background; camera.m_Clear == CameraClear::Color) {
        // A texture is cleared to a colour multiplied by its alpha: (1, 0.5, 0) at alpha 0.5
        // becomes (0.5, 0.25, 0). The product scales alpha as well, so WithAlpha restores it. The
        // screen is always cleared opaque.
        m_Pass.clearColor = target ? (color * color.a).WithAlpha(color.a) : color.WithAlpha(1);
    }
    m_List.EndBlended(m_Pass);
    Submit(m_Pass);
}

void RenderSystem::DrawOverlay() {
    const View view = PixelView(ScreenSize());
    std::vector<const Renderer*>& overlays = m_OverlayRenderers;
    overlays.clear();
    for (const Renderer* renderer : m_Renderers) {
        if (renderer->m_IsOverlay) overlays.push_back(renderer);
    }
    std::ranges::stable_sort(overlays, {}, &Renderer::m_OverlayOrder);

    // This pass has no depth buffer, so the order of its draws decides what lies on top.
    BeginPass(nullptr, {{}, ScreenSize()});
    m_Pass.view = UniformsOf(view);
    // Each group of renderers goes in between the canvases, which come in their sort order.
    std::size_t drawn = 0;
    for (auto group = overlays.begin(); group != overlays.end();) {
        const int order = (*group)->m_OverlayOrder;
        // Canvases up to this order go in first: renderers of order 5 lie over a canvas of order 5
        // and under one of order 6. The result is passed on to the next call, which continues from
        // there.
        drawn = m_Overlay.AppendOnScreen(m_Pass, drawn, order);
        m_List.Begin(view);
        for (; group != overlays.end() && (*group)->m_OverlayOrder == order; ++group) (*group)->Collect(m_List);
        m_List.EndOpaque(m_Pass);
        m_List.EndBlended(m_Pass);
    }
    m_Overlay.AppendOnScreen(m_Pass, drawn, std::numeric_limits<int>::max());
    if (!m_Pass.draws.empty()) Submit(m_Pass);
}

// Overwrites m_Pass, so it must not be called while another pass is being built.
void RenderSystem::Blit(const Texture& source, const RenderTexture* target, const Rect& viewport,
                        const Material& material, int shaderPass) {
    BeginPass(target, viewport);
    m_Pass.view = PixelUniforms(viewport.size);
    AppendFullScreen(m_Pass, {.material = &material, .texture = &source, .shaderPass = shaderPass});
    Submit(m_Pass);
}

/// The one pass is reused for the sake of its vectors' memory.
void RenderSystem::BeginPass(const RenderTexture* target, const Rect& viewport) {
    // The view is not reset. A pass with draws must set m_Pass.view itself; DrawFrame's bare clear
    // can do without.
    m_Pass.target = target;
    m_Pass.viewport = viewport;
    m_Pass.clearColor.reset();
    m_Pass.hasDepth = false;
    m_Pass.draws.clear();
    m_Pass.instances.clear();
    m_Pass.flatVertices.clear();
    m_Pass.flatIndices.clear();
}

void RenderSystem::Submit(const RenderPass& pass) {
    for (const DrawCall& draw : pass.draws) {
        ++m_ThisFrame.drawCalls;
        // Triangles() lists indices, three to a triangle: 10 instances of a mesh with 36 indices
        // are 120 triangles. For flat triangles count is itself the number of indices, so 6 make
        // 2.
        m_ThisFrame.triangles += draw.count * (draw.mesh ? draw.mesh->Triangles(draw.subMesh).size() : 1) / 3;
    }
    Device().Draw(pass);
}

}  // namespace engine
