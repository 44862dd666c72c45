#pragma once
#include <memory>
#include <string>

#include "platform/render/FrameLimiter.h"

struct SDL_Window;

namespace rr {

// The SDL window with its OpenGL 3.3 core context. Nothing here runs in
// headless mode: the video subsystem is started only by Open().
class Window {
  public:
    struct Settings {
        int width = 540;
        int height = 960;
        std::string title = "Range Rivals";
        bool resizable = true;
        bool vsync = true;
        bool visible = true;
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False with a one-line reason in `error` when no window can be made
    // (no display, no GL 3.3).
    bool Open(const Settings& settings, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    // Size of the drawable area in pixels; also written to Screen.
    void UpdateSize();
    int width() const { return width_; }
    int height() const { return height_; }
    // Shows the frame; with vsync asked for but not honoured, then waits out
    // the rest of the display's frame (see FrameLimiter).
    void Swap();
    bool pacing() const { return limiter_ && limiter_->limiting(); }

    SDL_Window* handle() const { return window_; }

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    int width_ = 0, height_ = 0;
    std::unique_ptr<FrameLimiter> limiter_;  // when vsync is asked for
};

}  // namespace rr
