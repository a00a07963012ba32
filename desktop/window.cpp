#include "desktop/window.h"

#include <utility>

#include <SDL.h>

#include "engine/error.h"

namespace sablecrest {
namespace {

constexpr std::uint64_t frame_milliseconds = 16;
constexpr int least_width = 568, least_height = 320;

void pass_button(const SDL_MouseButtonEvent& event, engine::Input& input) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const auto button = event.button == SDL_BUTTON_LEFT ? engine::MouseButton::left : engine::MouseButton::right;
    input.move_to(event.x, event.y);
    event.type == SDL_MOUSEBUTTONDOWN ? input.press(button) : input.release(button);
}

// With no display SDL falls back on a driver whose windows nobody can see; that is only for those who ask for it.
bool start_video() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!(SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) || SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

}  // namespace

Window::Window(const std::string& title, int width, int height) {
    if (start_video()) {
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE);
    }
    if (!window_) {
        SDL_Quit();
        engine::fail("cannot open a window; without a display use --screenshot FILE.png");
    }
    SDL_SetWindowMinimumSize(window_, least_width, least_height);
    SDL_StopTextInput();
    fit_canvas();
    frame_start_ = SDL_GetTicks64();
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Window::poll(engine::Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_KEYDOWN:
            case SDL_KEYUP: input.shift = event.key.keysym.mod & KMOD_SHIFT; break;
            case SDL_MOUSEMOTION: input.move_to(event.motion.x, event.motion.y); break;
            case SDL_MOUSEWHEEL: input.turn_wheel(event.wheel.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: pass_button(event.button, input); break;
        }
    }
    fit_canvas();
    return true;
}

// The canvas is the window's own surface where that has the canvas's format, so that a frame is held once rather
// than painted in one picture and copied into another as large (64 MiB for a screen of 4096 pixels square). The
// window makes its surface again when its size changes.
void Window::fit_canvas() {
    SDL_Surface* const screen = SDL_GetWindowSurface(window_);
    const SDL_Surface& painted = canvas_.surface();
    if (screen && screen->format->format == SDL_PIXELFORMAT_RGB888) {
        const bool same = screen->pixels == painted.pixels && screen->w == painted.w && screen->h == painted.h &&
                          screen->pitch == painted.pitch;
        if (!same) canvas_ = Canvas(*screen);
        on_screen_ = true;
        return;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (on_screen_ || width != painted.w || height != painted.h) canvas_ = Canvas(width, height);
    on_screen_ = false;
}

double Window::present() {
    if (SDL_Surface* screen = SDL_GetWindowSurface(window_)) {
        if (!on_screen_) SDL_BlitSurface(&canvas_.surface(), nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(window_);
    }
    const std::uint64_t spent = SDL_GetTicks64() - frame_start_;
    if (spent < frame_milliseconds) SDL_Delay(frame_milliseconds - spent);
    const std::uint64_t began = std::exchange(frame_start_, SDL_GetTicks64());
    return static_cast<double>(frame_start_ - began);
}

std::string user_folder() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "sablecrest"), SDL_free);
    return folder ? folder.get() : "";
}

}  // namespace sablecrest
