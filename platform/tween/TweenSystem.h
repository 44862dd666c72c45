#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenRecord.h"

namespace rr {

class Engine;

// The engine-wide tween runner: `engine.Add<TweenSystem>(engine)` hooks it
// into the tween phase of every frame. Tweens made during a frame get their
// first update in the next frame, so a zero-length tween lands there too.
// Callbacks may start, kill, pause or complete any tween, themselves included.
class TweenSystem {
  public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    Engine& engine() const { return engine_; }

    // Advances every tween by this frame's scaled (or unscaled) time.
    void Update();

    // Controls; each returns how many tweens it affected. With `complete`,
    // each tween jumps to its end value and fires its completion before the
    // call returns (an endless loop lands on its forward end).
    int Kill(const TweenId& id, bool complete = false);
    int Complete(const TweenId& id) { return Kill(id, true); }
    // Targets match by object: an object's tweens include those on its
    // transform and on any of its components.
    int KillTarget(const GameObject* target, bool complete = false);
    int KillTarget(const Component* target, bool complete = false);
    int KillTarget(const Transform* target, bool complete = false);
    int KillAll(bool complete = false);
    int Pause(const TweenId& id);
    int Play(const TweenId& id);
    int PauseTarget(const GameObject* target);
    int PlayTarget(const GameObject* target);
    // Paused and delayed tweens count unless `playingOnly`.
    bool IsTweening(const TweenId& id, bool playingOnly = false) const;
    // An integer id (0 would otherwise read as a null target).
    bool IsTweening(int id, bool playingOnly = false) const {
        return IsTweening(TweenId(id), playingOnly);
    }
    bool IsTweening(const GameObject* target, bool playingOnly = false) const;
    bool IsTweening(const Component* target, bool playingOnly = false) const;
    bool IsTweening(const Transform* target, bool playingOnly = false) const;

    // Live tweens, and records held for reuse (live or free).
    size_t activeCount() const { return live_; }
    size_t poolSize() const { return records_.size(); }
    // Grows the pool so that `count` tweens can run without allocating (paths
    // of up to kPathPointsReserved points included).
    void Reserve(size_t count);
    static constexpr size_t kPathPointsReserved = 8;

  private:
    friend class Tween;
    friend class Tweens;

    // A fresh record (target, id and callbacks cleared) and its handle.
    TweenRecord& Create(TweenKind kind, float duration, Tween& handle);
    TweenRecord* Find(const Tween& handle);
    const TweenRecord* Find(const Tween& handle) const;

    void Begin(TweenRecord& r);  // capture start values, fire the start
    void Advance(TweenRecord& r, Ticks dt);
    void Apply(TweenRecord& r, float t, float eased);
    void ApplyFinal(TweenRecord& r);
    void Finish(TweenRecord& r, bool forced);  // final value, callbacks, removal
    void Retire(TweenRecord& r);
    bool TargetGone(const TweenRecord& r) const;
    void KillOne(TweenRecord& r, bool complete);
    template <class Match>
    int KillWhere(Match match, bool complete);
    void Compact();

    static GameObject* KeyOf(const GameObject* o) { return const_cast<GameObject*>(o); }
    static GameObject* KeyOf(const Component* c);
    static GameObject* KeyOf(const Transform* t);

    Engine& engine_;
    int systemId_ = 0;
    std::deque<TweenRecord> records_;  // stable addresses while callbacks run
    std::vector<uint32_t> order_;      // live and retired records, creation order
    std::vector<uint32_t> free_;
    size_t live_ = 0;
    size_t retired_ = 0;  // dead records still listed in order_
    bool updating_ = false;
};

}  // namespace rr
