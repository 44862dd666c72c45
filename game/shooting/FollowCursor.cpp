/*
 * Turns pointer events into motion along chosen world axes, and contacts into a spark. A press
 * records the start point and camera depth, each drag projects the finger at that depth, and a
 * release tweens the object back to the start. The movable flag gates all three steps and stays
 * false during the slide back.
 */
#include "game/shooting/FollowCursor.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/Haptics.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
constexpr float kGlideSeconds = 0.5f;
constexpr float kSpringBackSeconds = 0.2f;
constexpr Vec3 kWorkingPose{318, 288, 83};
}  // namespace

void FollowCursor::OnStart() {
    movable = true;
    firstPos = transform().position();
    MeasureDistance();
}

void FollowCursor::MeasureDistance() {
    // The depth lets OnPointerDragged turn a flat finger position into a world point as far away
    // as the object. Without a main camera the previous value stays.
    if (Camera* camera = Camera::Main())
        distance = std::abs(camera->WorldToScreenPoint(transform().position()).z);
}

bool FollowCursor::Follows(int axis) const {
    switch (direction) {
        case Direction::all:
            return true;
        case Direction::x:
            return axis == 0;
        case Direction::xy:
            return axis != 2;
        case Direction::y:
            return axis == 1;
        case Direction::yz:
            return axis != 0;
        case Direction::z:
            return axis == 2;
        case Direction::xz:
            return axis != 1;
    }
    return false;
}

void FollowCursor::OnPointerPressed(const ObjectPointerEvent& /*e*/) {
    if (!movable) return;
    // Taken anew at each press, since it is both the goal of the slide back and the source of the
    // axes that do not follow.
    firstPos = transform().position();
    MeasureDistance();
    if (auto* haptics = engine().Get<Haptics>()) haptics->Play(HapticKind::Light);
    if (zimpara) transform().SetEulerAngles(kWorkingPose);
}

void FollowCursor::OnPointerDragged(const ObjectPointerEvent& e) {
    if (!movable) return;
    Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 p = camera->ScreenToWorldPoint({e.position.x, e.position.y, distance});
    // With Direction::xz, for example, x and z come from the finger while y stays at firstPos.y.
    const Vec3 to{Follows(0) ? p.x : firstPos.x, Follows(1) ? p.y : firstPos.y,
                  Follows(2) ? p.z : firstPos.z};
    if (staticYPosition && !bullet) {
        // A fresh glide towards the finger each frame; the newest one leads.
        Tweens::Move(transform(), {to.x, yPosition, to.z}, kGlideSeconds);
    } else if (staticYPosition) {
        transform().SetPosition({to.x, yPosition, to.z});
    } else {
        transform().SetPosition(to);
    }
}

void FollowCursor::OnPointerReleased(const ObjectPointerEvent& /*e*/) {
    if (!movable) return;
    movable = false;
    // Glides still running towards the finger would pull it away again.
    Tweens::KillTarget(&transform());
    Ref<FollowCursor> self(this);
    Tweens::Move(transform(), firstPos, kSpringBackSeconds).OnComplete([self] {
        if (self) self->movable = true;
    });
}

void FollowCursor::ShowSpark(bool shown) {
    // OnContactStay calls this repeatedly, so SetActive runs only when the state really changes.
    if (spark && spark->gameObject()->activeSelf() != shown) spark->gameObject()->SetActive(shown);
}

void FollowCursor::OnContactBegin(const Contact& /*contact*/) {
    ++touching_;
    const Input* input = engine().Get<Input>();
    ShowSpark(input && input->PointerHeld());
}

// Checked again while touching, so the spark goes out when the finger lifts and returns when it
// presses, without a new contact.
void FollowCursor::OnContactStay(const Contact& /*contact*/) {
    const Input* input = engine().Get<Input>();
    ShowSpark(input && input->PointerHeld());
}

void FollowCursor::OnContactEnd(const Contact& /*contact*/) {
    // With two contacts open, ending one leaves the count at 1 and the spark untouched; only the
    // last one hides it.
    if (touching_ > 0) --touching_;
    if (touching_ == 0) ShowSpark(false);
}

}  // namespace rr
