#include "platform/ui/WindowEvents.h"

#include <SDL.h>

#include "platform/time/Engine.h"
#include "platform/ui/UiSystem.h"

namespace rr {

Vec2 WindowEvents::ToPixels(float x, float y) const {
    const float sx = window_.x > 0 ? drawable_.x / window_.x : 1.0f;
    const float sy = window_.y > 0 ? drawable_.y / window_.y : 1.0f;
    return {x * sx, drawable_.y - y * sy};
}

void WindowEvents::PointerDown(Vec2 p) {
    pointer_ = p;
    held_ = true;
    pressed_ = true;
}

void WindowEvents::PointerMove(Vec2 p) {
    pointer_ = p;
}

void WindowEvents::PointerUp(Vec2 p) {
    pointer_ = p;
    if (!held_) return;
    held_ = false;
    released_ = true;
}

void WindowEvents::KeyChange(int32_t, bool) {}

void WindowEvents::Handle(const SDL_Event& e) {
    UiSystem* ui = engine_.Get<UiSystem>();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as mouse events; the finger events handle them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 p = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                PointerDown(p);
            else
                PointerUp(p);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            PointerMove(ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger is the pointer; a second finger is ignored.
            const int64_t id = static_cast<int64_t>(e.tfinger.fingerId) + 1;
            if (e.type == SDL_FINGERDOWN && finger_ == 0) finger_ = id;
            if (finger_ != id) break;
            const Vec2 p = ToPixels(e.tfinger.x * window_.x, e.tfinger.y * window_.y);
            if (e.type == SDL_FINGERDOWN) {
                PointerDown(p);
            } else if (e.type == SDL_FINGERUP) {
                PointerUp(p);
                finger_ = 0;
            } else {
                PointerMove(p);
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (ui) ui->TypeText(e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (ui && ui->wantsTextInput()) {
                // Keys typed into a field are not play.
                if (e.type == SDL_KEYDOWN) {
                    const SDL_Keycode k = e.key.keysym.sym;
                    if (k == SDLK_BACKSPACE) ui->Backspace();
                    if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE) ui->Submit();
                }
                break;
            }
            if (e.key.repeat == 0) KeyChange(e.key.keysym.sym, e.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
}

void WindowEvents::EndFrame() {
    if (UiSystem* ui = engine_.Get<UiSystem>())
        ui->ProcessPointer({pressed_, held_ || pressed_, released_, pointer_});
    pressed_ = released_ = false;
}

}  // namespace rr
