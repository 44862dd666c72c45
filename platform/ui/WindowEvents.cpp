/*
 * Handle takes one SDL event at a time and sorts it by type. Mouse and finger positions go through
 * ToPixels to Pointer, which follows one active pointer for the getters but pushes each event to
 * Input. Keys go to the UI while a text field wants them, otherwise through KeyChange to Input.
 * Quit and resize only set flags for the owner to poll. Positions are converted with the sizes
 * last given to SetSizes, so those must be kept current.
 */
#include "platform/ui/WindowEvents.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/time/Engine.h"
#include "platform/ui/UiSystem.h"

namespace rr {

// Scales window units to pixels, then flips y, since SDL counts it down from the top. With a
// 540x960 window and a 1080x1920 drawable, (100, 200) gives {200, 1920 - 400} = {200, 1520}. A
// zero window size uses scale 1 instead of dividing by it.
Vec2 WindowEvents::ToPixels(float x, float y) const {
    const float sx = window_.x > 0 ? drawable_.x / window_.x : 1.0f;
    const float sy = window_.y > 0 ? drawable_.y / window_.y : 1.0f;
    return {x * sx, drawable_.y - y * sy};
}

void WindowEvents::Pointer(PointerEvent::Type type, Vec2 p, int pointer) {
    if (pointer == activePointer_ || activePointer_ < 0) pointer_ = p;
    // The first Down claims the active role until its own Up. A second finger's Down or Up in
    // between changes neither held_ nor pointer_, and a finger still down after that Up does not
    // become held; the next Down does.
    if (type == PointerEvent::Type::Down && activePointer_ < 0) activePointer_ = pointer;
    if (pointer == activePointer_) {
        if (type == PointerEvent::Type::Down) held_ = true;
        if (type == PointerEvent::Type::Up) {
            held_ = false;
            activePointer_ = -1;
        }
    }
    if (Input* input = engine_.Get<Input>()) input->Push(PointerEvent{type, p, pointer});
}

void WindowEvents::KeyChange(int32_t sdlKey, bool down) {
    Key key = Key::Unknown;
    if ((sdlKey >= 'a' && sdlKey <= 'z') || (sdlKey >= '0' && sdlKey <= '9') || sdlKey == ' ' ||
        sdlKey == SDLK_RETURN || sdlKey == SDLK_ESCAPE || sdlKey == SDLK_BACKSPACE ||
        sdlKey == SDLK_TAB)
        key = static_cast<Key>(sdlKey);  // printable keys share their character codes
    else if (sdlKey == SDLK_LEFT)
        key = Key::Left;
    else if (sdlKey == SDLK_RIGHT)
        key = Key::Right;
    else if (sdlKey == SDLK_UP)
        key = Key::Up;
    else if (sdlKey == SDLK_DOWN)
        key = Key::Down;
    // Keys outside the list above, such as function keys, never reach Input.
    if (key == Key::Unknown) return;
    if (Input* input = engine_.Get<Input>()) input->Push(KeyEvent{key, down});
}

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
            Pointer(
                e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                p, kMouse);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Pointer(PointerEvent::Type::Move,
                    ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                    kMouse);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        // The modulo keeps the id within an int and the added 1 keeps it apart from kMouse, which
        // is 0: finger id 0 becomes pointer 1.
        case SDL_FINGERUP: {
            // Fingers are pointers 1 and up; the input layer follows the first one down.
            const int id =
                1 + static_cast<int>(static_cast<uint64_t>(e.tfinger.fingerId) % 1000000u);
            // SDL gives touch positions as fractions of the window, so they become window units
            // first: 0.5 of a 540 wide window is 270.
            const Vec2 p = ToPixels(e.tfinger.x * window_.x, e.tfinger.y * window_.y);
            const auto type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                              : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                       : PointerEvent::Type::Move;
            Pointer(type, p, id);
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
                    // Characters arrive as SDL_TEXTINPUT, so only editing keys matter here.
                    // Repeats are let through, so holding Backspace keeps deleting.
                    const SDL_Keycode k = e.key.keysym.sym;
                    if (k == SDLK_BACKSPACE) ui->Backspace();
                    if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE) ui->Submit();
                }
                break;
            }
            // Auto-repeat is skipped, so a held key gives play a single down.
            if (e.key.repeat == 0) KeyChange(e.key.keysym.sym, e.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
}

}  // namespace rr
