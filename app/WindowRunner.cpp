/*
 * Runs the game in a window. Open creates the window and renderer and hands the renderer to the
 * engine's render system; Run, which needs an open window, then loops over events, frame timing,
 * one step and a swap until a limit, a quit or the end of a replay. Each pass steps the game by
 * exactly one route: the replay callback, the step callback or the engine itself. After the loop
 * the last frame can be saved as a PNG.
 */
#include "app/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/time/Engine.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WindowEvents.h"

namespace rr {

namespace {

constexpr int kMaxSide = 8192;

// Splits at the first x and requires both parts to be numbers to their last character: "540x960"
// gives 540 and 960, while "540x", "540x960px" and "540x960x2" fail. The range is left to the
// caller.
bool ParseSize(std::string_view v, int& w, int& h) {
    const size_t x = v.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    auto num = [](std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && !s.empty();
    };
    return num(v.substr(0, x), w) && num(v.substr(x + 1), h);
}

// Longest frame the game is stepped by: after a stall (a dragged window, a
// breakpoint) the game slows down instead of jumping.
constexpr float kMaxFrame = 0.1f;

}  // namespace

// False has two meanings, told apart by error: empty means the name is not a window option, filled
// means the value was refused.
bool ParseWindowOption(std::string_view name, std::string_view value, WindowOptions& o,
                       std::string& error) {
    error.clear();
    if (name == "--window") {
        int w = 0, h = 0;
        if (!ParseSize(value, w, h) || w < 64 || h < 64 || w > kMaxSide || h > kMaxSide) {
            error = fmt::format("--window needs a size like 540x960 (64..{} each), not '{}'",
                                kMaxSide, value);
            return false;
        }
        o.width = w;
        o.height = h;
        return true;
    }
    if (name == "--screenshot") {
        if (value.empty()) {
            error = "--screenshot needs a file name";
            return false;
        }
        o.screenshot = std::string(value);
        return true;
    }
    return false;
}

std::string WindowOptionsHelp() {
    return "  --window WxH           window size in pixels (default 540x960)\n"
           "  --screenshot FILE      write a PNG of the last frame when the run ends\n";
}

WindowRunner::WindowRunner(Engine& engine)
    : engine_(engine), events_(std::make_unique<WindowEvents>(engine)) {}

// The backend is cleared only if it is still this runner's renderer, so one set by somebody else
// stays. The renderer goes before the window, the reverse of their creation.
WindowRunner::~WindowRunner() {
    if (auto* r = engine_.Get<RenderSystem>(); r && r->backend() == renderer_.get())
        r->SetBackend(nullptr);
    if (textInput_) SDL_StopTextInput();
    renderer_.reset();
    window_.reset();
}

bool WindowRunner::isOpen() const {
    return window_ && window_->isOpen();
}

bool WindowRunner::Open(const WindowOptions& options, std::string& reason) {
    options_ = options;
    // Held in a local until the renderer exists, so a failure on the way leaves window_ as it was.
    auto window = std::make_unique<Window>();
    Window::Settings s;
    s.width = options.width;
    s.height = options.height;
    s.title = options.title;
    s.vsync = options.vsync;
    if (!window->Open(s, reason)) return false;
    try {
        // The renderer reports failure by throwing; the message becomes the reason.
        renderer_ = std::make_unique<GlRenderer>();
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
    window_ = std::move(window);
    RenderSystem* render = engine_.Get<RenderSystem>();
    if (!render) render = &engine_.Add<RenderSystem>(engine_);
    render->SetBackend(renderer_.get());
    if (auto* audio = engine_.Get<AudioSystem>()) audio->OpenDevice();
    return true;
}

void WindowRunner::PumpEvents(bool playerInput) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_->handle(), &ww, &wh);
    // SDL gives the window size in screen coordinates, which can differ from the drawing size on a
    // dense display, so the event handler gets both.
    events_->SetSizes(
        {static_cast<float>(ww), static_cast<float>(wh)},
        {static_cast<float>(window_->width()), static_cast<float>(window_->height())});
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (playerInput || e.type == SDL_QUIT || e.type == SDL_WINDOWEVENT) events_->Handle(e);
    if (events_->resized()) {
        window_->UpdateSize();
        events_->ClearResized();
    }
    if (events_->quitRequested()) closed_ = true;
    // The on-screen keyboard follows the focused text field.
    UiSystem* ui = engine_.Get<UiSystem>();
    const bool want = ui && ui->wantsTextInput();
    // SDL is called only when the wish changes, not on every frame.
    if (want != textInput_) {
        if (want)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
        textInput_ = want;
    }
}

// Limits are checked before each frame, so a limit of 0 frames steps none. The time limit counts
// the clamped lengths: a stall of 2 seconds adds only 0.1 to elapsed.
bool WindowRunner::Run(const Limits& limits, std::string& error) {
    error.clear();
    if (!isOpen()) {
        error = "no window is open";
        return false;
    }
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = 0;
    bool first = true;
    while (!closed_) {
        if (limits.frames && frames_ >= *limits.frames) break;
        if (limits.seconds && elapsed >= *limits.seconds) break;
        if (limits.until && limits.until()) break;
        PumpEvents(!limits.replayFrame);
        // A quit found while pumping ends the run without stepping another frame.
        if (closed_) break;
        const uint64_t now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / freq);
        last = now;
        if (first) dt = 1.0f / 60.0f;  // the first frame has no previous one
        first = false;
        dt = std::clamp(dt, 0.0f, kMaxFrame);
        elapsed += dt;
        if (limits.replayFrame) {
            // The measured dt is not passed on, as a replayed frame brings its own length. A false
            // return leaves before the swap and the count, so that frame is not in frames_.
            if (!limits.replayFrame()) break;
        } else if (limits.step) {
            limits.step(dt);
        } else {
            engine_.Step(dt);
        }
        // Called before the count goes up, so the first frame is reported as 0.
        if (limits.afterFrame) limits.afterFrame(frames_);
        window_->Swap();
        ++frames_;
    }
    // Also reached after the window was asked to close; a screenshot that fails makes the whole
    // run return false.
    if (!options_.screenshot.empty()) return WriteScreenshot(options_.screenshot, error);
    return true;
}

// Needs an open window and at least one drawn frame, since it redraws what the render system last
// gathered.
bool WindowRunner::WriteScreenshot(const std::string& path, std::string& error) {
    RenderSystem* render = engine_.Get<RenderSystem>();
    if (!isOpen() || !render || render->framesDrawn() == 0) {
        error = fmt::format("no frame was drawn, so no screenshot {} was written", path);
        return false;
    }
    // The last frame is redrawn as it was gathered (nothing has changed since),
    // because the shown buffer cannot be read back after a swap.
    renderer_->Draw(render->lastFrame());
    const auto pixels = renderer_->ReadPixels(window_->width(), window_->height());
    if (!PngFile::Write(path, pixels, window_->width(), window_->height(), error)) return false;
    Log::Infof("screenshot written to {}", path);
    return true;
}

}  // namespace rr
