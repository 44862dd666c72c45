/*
 * Turns calls on a tween handle into reads and writes of the pooled record behind it. Each call
 * looks the record up afresh through TweenSystem::Find, which gives null once the tween has ended,
 * so a stale or default handle reads as inactive and its setters change nothing. Setters return
 * the handle for chaining and only store values in the record; the system acts on them when it
 * next advances the tween.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"

namespace rr {

bool Tween::IsActive() const {
    // A record whose target has been destroyed can stay alive in the pool until an update drops
    // it, so the target is checked as well.
    const TweenRecord* r = system_ ? system_->Find(*this) : nullptr;
    return r && !system_->TargetGone(*r);
}

bool Tween::IsPlaying() const {
    // IsActive has just found the record, so this second Find is not null.
    return IsActive() && !system_->Find(*this)->paused;
}

bool Tween::IsStarted() const {
    const TweenRecord* r = system_ ? system_->Find(*this) : nullptr;
    return r && r->started;
}

int Tween::CompletedLoops() const {
    const TweenRecord* r = system_ ? system_->Find(*this) : nullptr;
    return r ? static_cast<int>(r->completedLoops) : 0;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr)
        r->delay = std::isfinite(seconds) ? ToTicks(seconds) : 0;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr) r->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr) {
        r->loops = loops < 0 ? kInfiniteLoops : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Begin turns a relative end into an absolute one just once, so a later change of the flag is
    // refused.
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr)
        if (!r->started) r->relative = relative;
    return *this;
}

Tween& Tween::SetId(const TweenId& id) {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr) r->id = id;
    return *this;
}

Tween& Tween::SetTarget(GameObject* target) {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr) {
        // Kept apart from the watch, so that a destroyed target can be told from no target at all.
        r->hasTarget = target != nullptr;
        if (target)
            r->target.Watch(target->life());
        else
            r->target.Reset();
        r->targetKey = target;
    }
    return *this;
}

Tween& Tween::SetTarget(Component* target) {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr) {
        r->hasTarget = target != nullptr;
        if (target)
            r->target.Watch(target->life());
        else
            r->target.Reset();
        // Life is watched on the component, but matching uses its object: destroying the component
        // alone ends the tween, and a kill aimed at the object finds it.
        r->targetKey = target ? target->gameObject() : nullptr;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr) r->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnStart(TweenCallback f) {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr) r->onStart = std::move(f);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback f) {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr) r->onUpdate = std::move(f);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback f) {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr) r->onComplete = std::move(f);
    return *this;
}

Tween& Tween::Pause() {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr) r->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (TweenRecord* r = system_ ? system_->Find(*this) : nullptr) r->paused = false;
    return *this;
}

void Tween::Kill(bool complete) {
    TweenRecord* r = system_ ? system_->Find(*this) : nullptr;
    if (!r) return;
    system_->KillOne(*r, complete);
}

}  // namespace rr
