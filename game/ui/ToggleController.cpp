/*
 * Slides a knob between two mirrored positions on a track. Measure fixes the two ends, Switching
 * raises a flag, and OnFrame then calls Toggle once a frame until the progress passes 1, where the
 * flag drops and isOn flips.
 */
#include "game/ui/ToggleController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/time/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace rr {

namespace {
// The knob stops a tenth of its width short of the track's end.
constexpr float kKnobInset = 0.1f;
}  // namespace

void ToggleController::DeclareOperations(OperationTable<ToggleController>& ops) {
    ops.Add("SetupToggle", &ToggleController::SetupToggle);
    ops.Add("Switching", &ToggleController::Switching);
    ops.Add("Toggle", &ToggleController::Toggle);
}

void ToggleController::OnStart() {
    if (setupOnStart) SetupToggle();
}

void ToggleController::SetupToggle() {
    // Until Measure has run both ends are 0, so a slide begun earlier has no distance to cover.
    engine().AtEndOfFrame(*this, [this] { Measure(); });
}

void ToggleController::Measure() {
    if (!handle || !toggle) return;
    handleSize_ = handle->rect().width;
    const float w = toggle->rect().width;
    // A track 100 wide with a knob 40 wide gives 50 - 20 - 4 = 26, so the ends lie at 26 and -26.
    onPosX_ = w * 0.5f - handleSize_ * 0.5f - handleSize_ * kKnobInset;
    offPosX_ = -onPosX_;
    if (toggleBgImage) toggleBgImage->sprite = isOn ? toggleOnBGImage : toggleOffBGImage;
    handle->transform().SetLocalPosition({isOn ? onPosX_ : offPosX_, 0, 0});
}

void ToggleController::Switching() {
    switching_ = true;
}

void ToggleController::OnFrame() {
    // isOn keeps its old value during the slide, so it names the end the knob is leaving.
    if (switching_) Toggle(isOn);
}

void ToggleController::Toggle(bool toggleStatus) {
    float from = offPosX_, to = onPosX_;
    if (toggleStatus) {
        if (toggleBgImage) toggleBgImage->sprite = toggleOffBGImage;
        from = onPosX_;
        to = offPosX_;
    } else if (toggleBgImage) {
        toggleBgImage->sprite = toggleOnBGImage;
    }
    t += speed * engine().clock.deltaTime;
    // The cap makes the last step, where t overshoots 1, land on the end instead of beyond it.
    const float k = std::min(t, 1.0f);
    if (handle) handle->transform().SetLocalPosition({from + (to - from) * k, 0, 0});
    if (t > 1.0f) {
        switching_ = false;
        t = 0.0f;
        isOn = !isOn;
    }
}

}  // namespace rr
