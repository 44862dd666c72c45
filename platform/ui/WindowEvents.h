#pragma once
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/input/PointerEvent.h"

union SDL_Event;

namespace rr {

class Engine;

// Turns the window's SDL events into the game's input: the mouse and
// fingers become pointer events (pixels from the bottom-left of the drawable
// area, y up), keys go to play, and typed text goes to the focused text
// field. It only reads events, so it can be fed made-up events headless.
class WindowEvents {
  public:
    explicit WindowEvents(Engine& engine) : engine_(engine) {}

    // Window size in SDL's units and drawable size in pixels (they differ on
    // high-density screens).
    void SetSizes(Vec2 window, Vec2 drawable) {
        window_ = window;
        drawable_ = drawable;
    }
    // Pointer and key changes go to the engine's Input (and from there to the
    // UI and the game); typed text and editing keys go to the focused field.
    void Handle(const SDL_Event& e);

    bool quitRequested() const { return quit_; }
    bool resized() const { return resized_; }
    void ClearResized() { resized_ = false; }

    Vec2 pointer() const { return pointer_; }
    bool pointerHeld() const { return held_; }

  private:
    Vec2 ToPixels(float x, float y) const;
    static constexpr int kMouse = 0;
    void Pointer(PointerEvent::Type type, Vec2 p, int pointer);
    void KeyChange(int32_t sdlKey, bool down);

    Engine& engine_;
    Vec2 window_{540, 960}, drawable_{540, 960};
    Vec2 pointer_{0, 0};
    int activePointer_ = -1;  // the pointer that is down, as the input layer sees it
    bool held_ = false;
    bool quit_ = false, resized_ = false;
};

}  // namespace rr
