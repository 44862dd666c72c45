/*
 * Builds a transform tween from the component's fields and keeps the handle to control it.
 * OnStart, or an earlier Play, calls Make, which picks the factory by property and then applies
 * the timing, loops, id and target. Play and Pause act on the live tween; a Pause that comes
 * before there is one is remembered until OnStart. The tween's settings are read only in Make, so
 * a change to them shows in the next tween made.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace rr {

void TweenAnimation::OnStart() {
    if (tween_.IsActive()) return;  // played before the start
    tween_ = Make();
    // Pausing right after Make loses no motion: a tween is not advanced in the frame it was made.
    if (!autoplay || pauseRequested_) tween_.Pause();
}

void TweenAnimation::OnDestroy() {
    tween_.Kill();
}

void TweenAnimation::Play() {
    pauseRequested_ = false;
    if (tween_.IsActive())
        tween_.Play();
    else
        tween_ = Make();
}

// Once started, a missing tween means it has ended, so there is nothing to pause.
void TweenAnimation::Pause() {
    if (tween_.IsActive())
        tween_.Pause();
    else if (!started())
        pauseRequested_ = true;
}

Tween TweenAnimation::Make() {
    Transform& t = transform();
    Tween h;
    switch (property) {
        case Property::Move:
            h = Tweens::Move(t, endValue, duration);
            break;
        case Property::LocalMove:
            h = Tweens::LocalMove(t, endValue, duration);
            break;
        case Property::MoveX:
            h = Tweens::MoveX(t, endValue.x, duration);
            break;
        case Property::MoveY:
            h = Tweens::MoveY(t, endValue.x, duration);
            break;
        case Property::MoveZ:
            h = Tweens::MoveZ(t, endValue.x, duration);
            break;
        case Property::LocalMoveX:
            h = Tweens::LocalMoveX(t, endValue.x, duration);
            break;
        case Property::LocalMoveY:
            h = Tweens::LocalMoveY(t, endValue.x, duration);
            break;
        case Property::LocalMoveZ:
            h = Tweens::LocalMoveZ(t, endValue.x, duration);
            break;
        case Property::Rotate:
            h = Tweens::Rotate(t, endValue, duration);
            break;
        case Property::LocalRotate:
            h = Tweens::LocalRotate(t, endValue, duration);
            break;
        case Property::Spin:
            h = Tweens::Spin(t, endValue, angle, duration);
            break;
        case Property::Scale:
            h = Tweens::Scale(t, endValue, duration);
            break;
        case Property::ScaleX:
            h = Tweens::ScaleX(t, endValue.x, duration);
            break;
        case Property::ScaleY:
            h = Tweens::ScaleY(t, endValue.x, duration);
            break;
        case Property::ScaleZ:
            h = Tweens::ScaleZ(t, endValue.x, duration);
            break;
    }
    // These reach the tween before its first step, which matters for relative, refused once
    // started. The target is this component, so its destruction drops the tween.
    h.SetDelay(delay)
        .SetEase(ease)
        .SetLoops(loops, loopType)
        .SetRelative(relative)
        .SetUnscaledTime(unscaledTime)
        .SetId(id)
        .SetTarget(this);
    return h;
}

}  // namespace rr
