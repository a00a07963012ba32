// The resizable window: it shows a canvas and feeds the engine the mouse and the Shift key.
#pragma once

#include <string>

#include <SDL_events.h>

#include "desktop/canvas.h"
#include "engine/input.h"

namespace sablecrest {

class Window {
public:
    // Fails when there is no display.
    Window(const std::string& title, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Passes on what the user has done. False once the window has been closed.
    bool poll(engine::Input& input);
    // As large as the window.
    Canvas& canvas() { return canvas_; }
    // Shows the canvas, waits until the next frame is due, and gives the milliseconds that this frame took.
    double present();

private:
    void fit_canvas();

    Canvas canvas_{1, 1};
    bool on_screen_ = false;  // whether the canvas paints the window's surface itself
    SDL_Window* window_ = nullptr;
    std::uint64_t frame_start_ = 0;
};

// Where this user's client keeps its files between runs; empty if there is no such place.
std::string user_folder();

}  // namespace sablecrest
