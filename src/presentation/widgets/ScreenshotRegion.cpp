/*
 * Reads back the screen and copies the part under the rectangle into a texture that is reused. The
 * first capture fixes both the pixel rectangle and the texture size, and later ones only refresh
 * the pixels.
 */
#include "presentation/widgets/ScreenshotRegion.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"

namespace Tarnwell::Widgets {

using engine::Vec2;
using engine::Vec2i;

engine::Rect ScreenshotRegion::ScreenRect() const {
    const auto canvas = Object().GetComponentInParent<engine::Canvas>();
    // Corners on a world canvas need the main camera to become pixels. On other canvases they are
    // taken as pixels already.
    const auto camera = canvas && canvas->Mode() == engine::CanvasMode::World ? engine::Camera::Main() : nullptr;
    const auto toPixel = [camera](const engine::Vec3& corner) {
        return glm::trunc(Vec2(camera ? camera->WorldToScreenPoint(corner) : corner));
    };
    const auto corners = GetRect().WorldCorners();
    return engine::Rect::FromCorners(toPixel(corners[0]), toPixel(corners[2]));
}

const std::shared_ptr<engine::Texture2D>& ScreenshotRegion::TakeScreenshot() {
    if (!m_Texture) {
        m_ScreenshotRect = ScreenRect();
        m_Texture = std::make_shared<engine::Texture2D>(glm::max(Vec2i(m_ScreenshotRect.size), 1));
    }

    const engine::Bitmap screen = engine::graphics::ReadScreen();
    const Vec2i corner = m_ScreenshotRect.min;
    // Clips to the screen. A corner of (-20, 10) with a size of 100 by 50 copies 80 by 50 pixels
    // from (0, 10) to (20, 0) in the texture.
    const Vec2i from = glm::max(corner, 0);
    const Vec2i to = glm::min(Vec2i(m_ScreenshotRect.Max()), screen.Size());
    if (to.x > from.x && to.y > from.y) m_Texture->SetBlock(from - corner, screen.Block(from, to - from));
    m_Texture->Apply();
    return m_Texture;
}

engine::Routine ScreenshotRegion::TakeScreenshotWithCallback(Callback callback) {
    const engine::Ref<ScreenshotRegion> self = this;
    co_await engine::EndOfFrame();
    // The object may be destroyed during the wait, and then the callback is not called.
    if (self) callback(TakeScreenshot());
}

}  // namespace Tarnwell::Widgets
