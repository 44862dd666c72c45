#pragma once
#include <cstdint>

#include "platform/core/Math.h"

union SDL_Event;

namespace rr {

class Engine;

// Turns the window's SDL events into the game's input: the mouse or one
// finger becomes the pointer (pixels from the bottom-left of the drawable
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
    void Handle(const SDL_Event& e);
    // Hands this frame's pointer to the UI; call once per frame before stepping.
    void EndFrame();

    bool quitRequested() const { return quit_; }
    bool resized() const { return resized_; }
    void ClearResized() { resized_ = false; }

    Vec2 pointer() const { return pointer_; }
    bool pointerHeld() const { return held_; }

  private:
    Vec2 ToPixels(float x, float y) const;
    void PointerDown(Vec2 p);
    void PointerMove(Vec2 p);
    void PointerUp(Vec2 p);
    void KeyChange(int32_t key, bool down);

    Engine& engine_;
    Vec2 window_{540, 960}, drawable_{540, 960};
    Vec2 pointer_{0, 0};
    int64_t finger_ = 0;  // finger id + 1 of the finger that is the pointer
    bool held_ = false, pressed_ = false, released_ = false;
    bool quit_ = false, resized_ = false;
};

}  // namespace rr
