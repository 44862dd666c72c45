#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rr {

class Engine;
class Window;
class GlRenderer;
class WindowEvents;

// What the player asked of the window on the command line.
struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string screenshot;  // PNG of the last frame, written when the run ends
    bool vsync = true;
    std::string title = "Range Rivals";
};

// Reads the window's own options: "--window WxH" and "--screenshot FILE".
// Returns true when `name` was one of them and `value` was good; false with
// `error` set for a bad value; false with `error` empty when `name` is not a
// window option at all.
bool ParseWindowOption(std::string_view name, std::string_view value, WindowOptions& options,
                       std::string& error);
// Lines for --help.
std::string WindowOptionsHelp();

// Plays the game in a window: pumps SDL events into the input layer and the
// UI, steps the engine with real frame time, draws, and swaps, until the
// window is closed or the asked frames or seconds have run out.
class WindowRunner {
  public:
    struct Limits {
        std::optional<uint64_t> frames;
        std::optional<double> seconds;  // real seconds
        std::function<bool()> until;    // stops the run when it returns true
        // Runs one frame of `dt` real seconds in place of engine.Step (a
        // recording wraps the step).
        std::function<void(float dt)> step;
        // Plays a frame of its own in place of the window's time and the
        // player's input (a replay); false when there is none left.
        std::function<bool()> replayFrame;
        // After each frame has been drawn, with its index from 0.
        std::function<void(uint64_t frame)> afterFrame;
    };

    explicit WindowRunner(Engine& engine);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // Opens the window and GL renderer and hooks them into the engine (adds
    // the RenderSystem if there is none) and opens the sound device when the
    // engine has an AudioSystem. False with a one-line reason when no window
    // can be opened; the engine is then left exactly as it was.
    bool Open(const WindowOptions& options, std::string& reason);
    bool isOpen() const;

    // Runs frames until a limit or the close button; returns false with
    // `error` when the screenshot could not be written.
    bool Run(const Limits& limits, std::string& error);
    uint64_t framesRun() const { return frames_; }
    bool closedByPlayer() const { return closed_; }

    // Draws the last gathered frame again and writes it as a PNG.
    bool WriteScreenshot(const std::string& path, std::string& error);

  private:
    // `playerInput` false: only closing and resizing are heard (a replay).
    void PumpEvents(bool playerInput);

    Engine& engine_;
    WindowOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<WindowEvents> events_;
    bool addedRenderSystem_ = false;
    bool textInput_ = false;
    bool closed_ = false;
    uint64_t frames_ = 0;
};

}  // namespace rr
