/*
 * Starts SDL's video system, then creates a window and its OpenGL ES context, for a visible
 * desktop window or a hidden one. Hints have to precede SDL_Init, and context attributes the
 * window, so the order of the steps matters. Closing undoes whatever was opened and quits SDL for
 * the whole process, so no other window may still be in use then.
 */
#include "platform/sdl/GlWindow.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

namespace platform {
namespace {

using engine::Vec2i;

/// Of the display's usable height, leaving room for a title bar.
constexpr float MAX_HEIGHT_SHARE = 0.92f;

Vec2i FittedToDisplay(Vec2i size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    // Keeps the proportions and never enlarges. A size of 540 by 960 on a usable area of 1366 by
    // 700 is scaled by 644 / 960, to about 362 by 644.
    const float scale = std::min({1.0f, usable.h * MAX_HEIGHT_SHARE / size.y, static_cast<float>(usable.w) / size.x});
    return Vec2i(engine::Vec2(size) * scale);
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool IsUnseen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

GlWindow::GlWindow(const std::string& title, Vec2i size, Kind kind) {
    try {
        Open(title, size, kind);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so a half-opened
        // window is cleaned up here.
        Close();
        throw;
    }
}

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Open(const std::string& title, Vec2i size, Kind kind) {
    const bool onDesktop = kind == Kind::Desktop;
    if (!onDesktop) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment. Without SDL's
        // signal handlers, Ctrl+C ends the process directly instead of becoming a quit event.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // There can be no Wayland display then, and looking for one prints an error of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // Otherwise a touch would also arrive as a mouse event and be counted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The driver's name is null until SDL_Init succeeds, so IsUnseen has to be asked second.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (onDesktop && IsUnseen())) {
        throw std::runtime_error("There is no display to open a window on.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (onDesktop) size = FittedToDisplay(size);
    const Uint32 flags = onDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | flags);
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    // Covers a failed window too, since the context then stays null.
    if (!m_Context) throw std::runtime_error(fmt::format("OpenGL ES 3.1 is not available: {}", SDL_GetError()));
}

void GlWindow::MakeCurrent(bool current) const {
    if (SDL_GL_MakeCurrent(m_Window, current ? m_Context : nullptr) != 0) {
        throw std::runtime_error(fmt::format("The OpenGL ES context cannot be moved: {}", SDL_GetError()));
    }
}

void GlWindow::ForgetThread() {
    SDL_TLSCleanup();
}

// Also runs after a partial opening, hence the null checks. The context goes before the window it
// was made for.
void GlWindow::Close() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

}  // namespace platform
