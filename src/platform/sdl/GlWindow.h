#pragma once

#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

namespace platform {

/// A window whose OpenGL ES 3.1 context is current while it lives, on the thread that opened it unless moved.
class GlWindow {
public:
    enum class Kind { Desktop, OffScreen };

    /// A desktop window shrinks to fit the display. Throws, with a message for the player, when there is no display or
    /// no usable graphics.
    GlWindow(const std::string& title, engine::Vec2i size, Kind kind);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return m_Window; }
    /// Makes the context current on the calling thread, or with false lets it go there, so that another can take it.
    void MakeCurrent(bool current) const;
    /// Frees what the window system keeps for the calling thread, which must be about to end and not made by it.
    static void ForgetThread();

private:
    void Open(const std::string& title, engine::Vec2i size, Kind kind);
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

}  // namespace platform
