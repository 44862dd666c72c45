#pragma once
#include <cstdint>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/SmallFunction.h"
#include "platform/tween/TweenId.h"

namespace rr {

class Component;
class GameObject;
class Transform;
class TweenSystem;

using TweenCallback = SmallFunction<void()>;

// A handle to one running tween. Setters chain; every call on a handle whose
// tween has completed or been killed does nothing, so game code may keep a
// handle as long as it likes (but not past the engine that made it).
class Tween {
  public:
    Tween() = default;

    // Alive: not yet completed or killed (paused and delayed tweens count).
    bool IsActive() const;
    // Alive and not paused.
    bool IsPlaying() const;
    // Its delay is over and its start value captured.
    bool IsStarted() const;
    // Loops played to the end so far.
    int CompletedLoops() const;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // `loops` includes the first play (0 counts as 1); any negative count,
    // such as kInfiniteLoops, loops until killed.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value captured when the delay
    // ends. Has no effect once the tween has started.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(const TweenId& id);
    // Kill and is-tweening by target match by the object the target belongs to;
    // the tween is dropped silently once the target is destroyed.
    Tween& SetTarget(GameObject* target);
    Tween& SetTarget(Component* target);
    // Runs on the player's clock instead of scaled game time.
    Tween& SetUnscaledTime(bool unscaled = true);

    // After the delay, once, before the first update.
    Tween& OnStart(TweenCallback f);
    // After each update's value is applied.
    Tween& OnUpdate(TweenCallback f);
    // Once, after the last loop ends or on a kill with completion.
    Tween& OnComplete(TweenCallback f);

    // Freezes the tween in place (its delay too).
    Tween& Pause();
    // Resumes a paused tween, or lets one created paused begin.
    Tween& Play();
    // Removes it; with `complete`, jumps to the end value and fires the
    // completion first, before this returns.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool operator==(const Tween&) const = default;

  private:
    friend class TweenSystem;
    Tween(TweenSystem* system, uint32_t index, uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}

    TweenSystem* system_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace rr
