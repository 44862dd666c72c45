/*
 * Opens an SDL window with an OpenGL context, presents frames and takes it all down again. Open
 * works in stages, from video subsystem to window, context, version check and swap interval; once
 * the subsystem is up, a failing stage calls Close, which releases just what exists so far. Swap
 * presents a frame and then sleeps for as long as the limiter asks. UpdateSize copies the drawable
 * size to the global Screen values; Open calls it once, and Swap does not, so a resize needs
 * another call.
 */
#include "platform/render/Window.h"

#include <thread>

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "platform/core/Screen.h"

namespace rr {

namespace {
// Keeps the GL libraries SDL loaded for the rest of the process: closing the
// window would unload them only for the next window to load them again, and
// leak checkers can only name allocations of libraries still loaded.
void PinGlLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view part : {"libGL.so", "libGLX", "libEGL", "/dri/", "gallium"})
                if (name.find(part) != std::string_view::npos) {
                    // RTLD_NOLOAD loads nothing new and only adds a reference to a library already
                    // in memory. The handle is dropped on purpose: with no dlclose, the reference
                    // lasts until the process exits.
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
                    break;
                }
            // Zero continues the walk; any other value would stop it at this library.
            return 0;
        },
        nullptr);
}
}  // namespace

Window::~Window() {
    Close();
}

bool Window::Open(const Settings& s, std::string& error) {
    Close();
    if (s.width <= 0 || s.height <= 0) {
        error = fmt::format("window size {}x{} is not positive", s.width, s.height);
        return false;
    }
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as unset.
        return v && *v;
    };
    // No display server to talk to: say so before SDL probes for one.
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        error = "no display to open a window on (DISPLAY is not set)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no display to open a window on ({})", SDL_GetError());
        return false;
    }
    // Set as soon as the subsystem runs, so that Close after a later failure stops it, and does so
    // once.
    videoStarted_ = true;
    // Without a display SDL falls back to drawing off screen, where nobody
    // would see the game; that only counts when asked for by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display to open a window on (DISPLAY is not set)";
        Close();
        return false;
    }
    // SDL applies these when it creates the window and context, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= s.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               s.width, s.height, flags);
    if (!window_) {
        error = fmt::format("cannot open a {}x{} window ({})", s.width, s.height, SDL_GetError());
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = fmt::format("no OpenGL 3.3 core context ({})", SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // Creating the context has loaded the driver libraries by now, so the walk can find them.
    PinGlLibraries();
    // The query needs a current context and returns ten times the major version plus the minor, so
    // 3.3 reads as 33.
    if (epoxy_gl_version() < 33) {
        error = fmt::format("OpenGL {}.{} is too old, 3.3 is needed", epoxy_gl_version() / 10,
                            epoxy_gl_version() % 10);
        Close();
        return false;
    }
    const bool intervalSet = SDL_GL_SetSwapInterval(s.vsync ? 1 : 0) == 0;
    limiter_.reset();
    if (s.vsync) {
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window_);
        // A display that reports no refresh rate is taken to run at 60 Hz.
        const double hz =
            display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                ? mode.refresh_rate
                : 60.0;
        limiter_ = std::make_unique<FrameLimiter>(hz);
        // A refused swap interval means that swaps will not wait for the display, so the limiter
        // is forced from the start.
        if (!intervalSet) limiter_->Force();
    }
    UpdateSize();
    return true;
}

void Window::UpdateSize() {
    if (!window_) return;
    // Pixels can outnumber window units: at a scale of 2, a 540x960 window draws 1080x1920.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    Screen::width = width_;
    Screen::height = height_;
    int displayIndex = SDL_GetWindowDisplayIndex(window_);
    float ddpi = 0;
    // When the density is unknown, Screen::dpi keeps its earlier value.
    if (displayIndex >= 0 && SDL_GetDisplayDPI(displayIndex, &ddpi, nullptr, nullptr) == 0 &&
        ddpi > 0)
        Screen::dpi = ddpi;
}

void Window::Swap() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    if (!limiter_) return;
    // The clock is read after the swap returns, so time spent blocked inside it counts towards the
    // frame.
    const auto wait = limiter_->AfterSwap(FrameLimiter::Clock::now());
    if (wait > FrameLimiter::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

void Window::Close() {
    // Teardown runs in reverse order of creation: context, window, then subsystem. Each member is
    // cleared on the way, so a second call finds nothing to release.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    limiter_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

}  // namespace rr
