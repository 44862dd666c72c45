/*
 * Advances one clip's time by the scaled frame time, fires the events passed and poses the object,
 * until the end in the direction of play is reached.
 */
#include "platform/anim/ClipPlayer.h"

#include <algorithm>

#include "platform/time/Engine.h"

namespace rr {

void ClipPlayer::Rewind() {
    // Backward play starts from the clip's end.
    time_ = speed < 0 && clip ? clip->length : 0;
    if (clip) clip->Sample(*gameObject(), time_);
}

float ClipPlayer::normalizedTime() const {
    return clip && clip->length > 0 ? time_ / clip->length : 0;
}

void ClipPlayer::SetNormalizedTime(float t) {
    if (!clip) return;
    time_ = std::clamp(t, 0.0f, 1.0f) * clip->length;
    clip->Sample(*gameObject(), time_);
}

void ClipPlayer::OnStart() {
    if (playOnStart) Play();
}

void ClipPlayer::OnFrame() {
    if (!playing_ || !clip) return;
    const float before = time_;
    time_ = std::clamp(time_ + engine().clock.deltaTime * speed, 0.0f, clip->length);
    clip->FireEvents(*gameObject(), before, time_);
    clip->Sample(*gameObject(), time_);
    // The time stays at the end reached, so a replay needs Rewind before Play.
    if ((speed >= 0 && time_ >= clip->length) || (speed < 0 && time_ <= 0)) playing_ = false;
}

}  // namespace rr
