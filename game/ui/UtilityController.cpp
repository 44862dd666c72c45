/*
 * Drives a pointing finger and a win or lose overlay straight from keyboard and pointer input.
 * Each frame the finger is faded, placed and tilted, then the overlay keys are read. The overlay
 * keeps no open flag: the dimmer's current alpha decides whether a key opens or closes it. Moves
 * are tweens, and an older one on the same target is killed before a new one starts, so that the
 * two don't fight over a value.
 */
#include "game/ui/UtilityController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace rr {

namespace {
constexpr int kDimmerChild = 0;
constexpr int kLoseBadgeChild = 1;
constexpr int kWinBadgeChild = 2;

// The nearest canvas, starting from the object itself and going up its parents; null for a null
// object or when none is found.
const Canvas* CanvasOf(const GameObject* o) {
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (const auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}
}  // namespace

void UtilityController::OnCreate() {
    ClaimInstance(this);
}

// On a 1080x1920 screen with a canvas scale of 1.5, a pointer at (840, 1260) is (300, 300) from
// the centre and gives (200, 200). With no finger or no canvas the scale is 1.
Vec2 UtilityController::PointerInCanvas(const Vec3& pointer) const {
    const int halfW = Screen::width / 2, halfH = Screen::height / 2;
    const Canvas* canvas = CanvasOf(finger ? finger->gameObject() : nullptr);
    const float scale = canvas ? canvas->ScaleFactor(Screen::width, Screen::height) : 1.0f;
    return Vec2{pointer.x - static_cast<float>(halfW), pointer.y - static_cast<float>(halfH)} /
           (scale > 0 ? scale : 1.0f);
}

void UtilityController::OnFrame() {
    const Input* in = engine().Get<Input>();
    if (!in) return;
    if (Image* f = finger.get()) {
        if (in->KeyDown(Key::A)) {
            Tweens::KillTarget(f);
            UiTweens::Fade(*f, 1, fingerFadeSeconds);
        }
        if (in->KeyHeld(Key::A)) {
            // With the default values, (200, 200) becomes (166.7, 166.7) after the divisor and
            // (166.7, -113.3) with the offset, which is added last and so isn't divided.
            const Vec2 p = PointerInCanvas(in->pointerPosition()) / pointerDivisor + fingerOffset;
            if (auto* rt = f->rectTransform()) rt->SetAnchoredPosition(p);
        }
        if (in->KeyUp(Key::A)) {
            Tweens::KillTarget(f);
            UiTweens::Fade(*f, 0, fingerFadeSeconds);
        }
        // The tilt follows the pointer whether or not A is held, so a finger faded in during a
        // press already shows tilted.
        if (in->PointerDown()) f->transform().SetLocalEulerAngles({pressedTilt, 0, 0});
        if (in->PointerUp()) f->transform().SetLocalEulerAngles({0, 0, 0});
    }
    if (in->KeyDown(Key::W)) Toggle(kWinBadgeChild);
    if (in->KeyDown(Key::L)) Toggle(kLoseBadgeChild);
}

Image* UtilityController::Dimmer() const {
    RectTransform* panel = winLosePanel.get();
    if (!panel || panel->transform().childCount() <= kDimmerChild) return nullptr;
    return panel->transform().GetChild(kDimmerChild)->gameObject()->GetComponent<Image>();
}

Transform* UtilityController::Badge(int child) const {
    RectTransform* panel = winLosePanel.get();
    if (!panel || panel->transform().childCount() <= child) return nullptr;
    return panel->transform().GetChild(child);
}

// Read from the live alpha, so it lags behind the keys: a fade-in counts as open only from
// openAlpha on, and a fade-out until it drops below. No dimmer reads as closed.
bool UtilityController::overlayOpen() const {
    const Image* dim = Dimmer();
    return dim && dim->color.a >= openAlpha;
}

// With the overlay open either key closes it; W over a lose badge doesn't swap the badges.
void UtilityController::Toggle(int badgeChild) {
    if (overlayOpen())
        Close();
    else
        Open(badgeChild);
}

void UtilityController::Open(int badgeChild) {
    // A quick second key takes over from the move still running.
    if (Image* dim = Dimmer()) {
        Tweens::KillTarget(dim);
        UiTweens::Fade(*dim, dimAlpha, dimFadeSeconds);
    }
    if (Transform* badge = Badge(badgeChild)) {
        Tweens::KillTarget(badge);
        Tweens::Scale(*badge, 1.0f, badgeInSeconds).SetEase(Ease::OutBounce);
    }
}

void UtilityController::OpenWin() {
    Open(kWinBadgeChild);
}

void UtilityController::OpenLose() {
    Open(kLoseBadgeChild);
}

void UtilityController::Close() {
    if (Image* dim = Dimmer()) {
        Tweens::KillTarget(dim);
        UiTweens::Fade(*dim, 0, dimFadeSeconds);
    }
    // Which badge is up isn't recorded, so both are shrunk; one already at scale 0 just stays
    // there.
    for (int child : {kLoseBadgeChild, kWinBadgeChild})
        if (Transform* badge = Badge(child)) {
            Tweens::KillTarget(badge);
            Tweens::Scale(*badge, 0.0f, badgeOutSeconds).SetEase(Ease::Linear);
        }
}

}  // namespace rr
