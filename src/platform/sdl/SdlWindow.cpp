/*
 * Turns SDL's events into the engine's and paces the frames of the desktop window. Poll drains
 * SDL's queue through Translate, which hands window, button and finger events to helpers that
 * append to the same list. Positions go out in pixels with y pointing up, using a size and scale
 * that Measure renews whenever the window's size changes. The left mouse button acts as finger 0,
 * so the game can treat mouse and touch alike.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/base/Log.h"

namespace platform {
namespace {

using engine::Key;
using engine::TouchPhase;
using engine::Vec2;
using engine::WindowEvent;

constexpr engine::Vec2i PREFERRED_SIZE{540, 960};
constexpr engine::Vec2i MIN_SIZE{180, 320};
/// Where the display does not pace the frames, this keeps the game from spinning.
constexpr double MIN_FRAME_SECONDS = 1.0 / 250;

// Relies on the engine's letters, and likewise its digits, being numbered in sequence: Key::A with
// an offset of 2 has to be Key::C.
Key Offset(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

// Key codes follow the keyboard layout and name the unshifted letter, so Shift makes no difference
// here. Keys without a counterpart become Key::None, and their events are still sent.
Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Alpha0, code - SDLK_0);
    constexpr std::pair<SDL_Keycode, Key> NAMED[] = {
        {SDLK_SPACE, Key::Space},         {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},     {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
        {SDLK_LEFT, Key::LeftArrow},      {SDLK_RIGHT, Key::RightArrow},
        {SDLK_UP, Key::UpArrow},          {SDLK_DOWN, Key::DownArrow},
        {SDLK_LSHIFT, Key::LeftShift},    {SDLK_RSHIFT, Key::RightShift},
        {SDLK_LCTRL, Key::LeftControl},   {SDLK_RCTRL, Key::RightControl},
        {SDLK_LALT, Key::LeftAlt},        {SDLK_RALT, Key::RightAlt},
    };
    const auto named = std::ranges::find(NAMED, code, &std::pair<SDL_Keycode, Key>::first);
    return named == std::end(NAMED) ? Key::None : named->second;
}

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

/// Closing the terminal that started the game must save it too. SDL turns SIGTERM into a request to quit.
void QuitOnHangUp() {
    // Installing the handler is the way to learn what was set before. If the signal was being
    // ignored, as under nohup, that is put back, so the game outlives its terminal as the user
    // asked.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title) : m_Window(title, PREFERRED_SIZE, GlWindow::Kind::Desktop) {
    SDL_SetWindowMinimumSize(m_Window.Handle(), MIN_SIZE.x, MIN_SIZE.y);
    // Asks the swap to wait for the display. The request may be refused, so its result is not
    // relied on and Present keeps a minimum frame time.
    SDL_GL_SetSwapInterval(1);
    // SDL can start with text input on, which would send text events before a field asks for them.
    SDL_StopTextInput();
    QuitOnHangUp();
    if (SDL_GetDisplayDPI(0, &m_Dpi, nullptr, nullptr) != 0) m_Dpi = 0;
    Measure();
}

// The window is measured in points and its drawable in pixels: 540 points across 1080 pixels gives
// a scale of 2. The lower bounds of 1 keep an empty window from causing a size or a division by
// zero.
void SdlWindow::Measure() {
    int width = 0;
    SDL_GetWindowSize(m_Window.Handle(), &width, nullptr);
    SDL_GL_GetDrawableSize(m_Window.Handle(), &m_Size.x, &m_Size.y);
    m_Size = glm::max(m_Size, 1);
    m_PixelsPerPoint = static_cast<float>(m_Size.x) / static_cast<float>(std::max(width, 1));
}

// SDL counts y down from the top. At a scale of 1 and a height of 960, y = 0 becomes 959 and y =
// 959 becomes 0.
Vec2 SdlWindow::ToPixels(int x, int y) const {
    return {x * m_PixelsPerPoint, m_Size.y - 1 - y * m_PixelsPerPoint};
}

std::vector<WindowEvent> SdlWindow::Poll() {
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
    return events;
}

void SdlWindow::Translate(const SDL_Event& event, std::vector<WindowEvent>& events) {
    switch (event.type) {
        case SDL_QUIT:
            events.emplace_back(engine::QuitEvent{});
            break;
        case SDL_WINDOWEVENT:
            TranslateWindow(event, events);
            break;
        case SDL_MOUSEMOTION:
            // Dragging with the left button held continues the touch that the press began; other
            // movement is mere hovering.
            if (event.motion.state & SDL_BUTTON_LMASK) {
                events.emplace_back(engine::TouchEvent{0, TouchPhase::Moved, ToPixels(event.motion.x, event.motion.y)});
            } else {
                events.emplace_back(engine::MouseMoveEvent{ToPixels(event.motion.x, event.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButton(event, events);
            break;
        case SDL_MOUSEWHEEL:
            events.emplace_back(engine::WheelEvent{event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateFinger(event, events);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A text field repeats held keys itself; the system's repeats would pile up behind slow frames.
            if (event.key.repeat) break;
            events.emplace_back(engine::KeyEvent{ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN});
            break;
        case SDL_TEXTINPUT:
            events.emplace_back(engine::TextEvent{event.text.text});
            break;
    }
}

void SdlWindow::TranslateWindow(const SDL_Event& event, std::vector<WindowEvent>& events) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The new size has to be in place before the event asks for a redraw, and before later
            // positions in this batch are converted.
            Measure();
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            events.emplace_back(engine::ExposeEvent{});
            break;
        // One switch of windows can bring both events, so the same focus state may be reported
        // twice in a row.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            events.emplace_back(engine::FocusEvent{true});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            events.emplace_back(engine::FocusEvent{false});
            break;
    }
}

void SdlWindow::TranslateButton(const SDL_Event& event, std::vector<WindowEvent>& events) const {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 position = ToPixels(event.button.x, event.button.y);
        events.emplace_back(engine::TouchEvent{0, down ? TouchPhase::Began : TouchPhase::Ended, position});
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        events.emplace_back(engine::MouseButtonEvent{engine::MouseButton::Right, down});
    } else if (event.button.button == SDL_BUTTON_MIDDLE) {
        events.emplace_back(engine::MouseButtonEvent{engine::MouseButton::Middle, down});
    }
}

// SDL's finger ids can be large and arbitrary, so each finger gets the lowest free number while it
// is down. With fingers 0 and 1 down, lifting the first frees 0 for the next press, and the other
// stays 1 throughout.
void SdlWindow::TranslateFinger(const SDL_Event& event, std::vector<WindowEvent>& events) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is a mouse.
    if (event.type == SDL_FINGERDOWN) {
        int id = 0;
        while (std::ranges::any_of(m_FingerIds, [id](const auto& known) { return known.second == id; })) ++id;
        m_FingerIds[finger.fingerId] = id;
    }
    const auto known = m_FingerIds.find(finger.fingerId);
    // A finger whose press was not seen here has no number, so its movement and release are
    // dropped.
    if (known == m_FingerIds.end()) return;

    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // SDL gives finger positions as shares of the window, from the top: (0.5, 0.25) on 1080 by
    // 1920 pixels becomes (540, 1440).
    events.emplace_back(engine::TouchEvent{known->second, phase, Vec2(finger.x, 1 - finger.y) * Vec2(m_Size)});
    // Comes last, because the event above still reads the number from this entry.
    if (phase == TouchPhase::Ended) m_FingerIds.erase(known);
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(m_Window.Handle());
    // If the last frame ended at 10.000 s and the swap returns at 10.001 s, this sleeps 3 ms to
    // fill the 4 ms. When the display has already held the frame longer, the time is negative and
    // the sleep returns at once.
    std::this_thread::sleep_for(std::chrono::duration<double>(m_LastPresent + MIN_FRAME_SECONDS - Seconds()));
    // Read again after the sleep, so the next frame is measured from the end of this one.
    m_LastPresent = Seconds();
}

void SdlWindow::SetTextInput(bool active) {
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlWindow::OpenUrl(const std::string& url) {
    // A failure is only logged, and the caller does not learn of it.
    if (SDL_OpenURL(url.c_str()) != 0) engine::log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace platform
