#pragma once

#include <cstdint>
#include <map>

#include "engine/host/Window.h"
#include "platform/sdl/GlWindow.h"

union SDL_Event;

namespace platform {

/// The desktop's window, mouse, keys and touch screen. SIGINT, SIGTERM and SIGHUP arrive as a request to quit.
class SdlWindow final : public engine::Window {
public:
    explicit SdlWindow(const std::string& title);

    std::vector<engine::WindowEvent> Poll() override;
    void Present() override;
    engine::Vec2i Size() const override { return m_Size; }
    float Dpi() const override { return m_Dpi; }
    void SetTextInput(bool active) override;
    void OpenUrl(const std::string& url) override;

private:
    void Measure();
    engine::Vec2 ToPixels(int x, int y) const;
    void Translate(const SDL_Event& event, std::vector<engine::WindowEvent>& events);
    void TranslateWindow(const SDL_Event& event, std::vector<engine::WindowEvent>& events);
    void TranslateButton(const SDL_Event& event, std::vector<engine::WindowEvent>& events) const;
    void TranslateFinger(const SDL_Event& event, std::vector<engine::WindowEvent>& events);

    GlWindow m_Window;
    engine::Vec2i m_Size;
    float m_PixelsPerPoint = 1;
    float m_Dpi = 0;
    std::map<std::int64_t, int> m_FingerIds;  ///< The system's ids to ours, which are the lowest free ones.
    double m_LastPresent = 0;
};

}  // namespace platform
