#pragma once

#include <functional>
#include <memory>

#include "engine/ui/RectTransform.h"

namespace engine {
class Texture2D;
}

namespace Tarnwell::Widgets {

/// Copies the screen pixels under its rectangle, as it lay at the first capture, into one texture.
class ScreenshotRegion final : public engine::UiComponent {
public:
    using Callback = std::function<void(const std::shared_ptr<engine::Texture2D>&)>;

    /// Of the last frame drawn. What lies off the screen stays transparent.
    const std::shared_ptr<engine::Texture2D>& TakeScreenshot();
    /// For the caller to start: captures this frame once it is drawn.
    engine::Routine TakeScreenshotWithCallback(Callback callback);

private:
    engine::Rect ScreenRect() const;

    std::shared_ptr<engine::Texture2D> m_Texture;
    engine::Rect m_ScreenshotRect;  ///< Whole pixels.
};

}  // namespace Tarnwell::Widgets
