/*
 * Runs the pool of tweens once a frame in the engine's Tweens phase. Create takes a free record or
 * adds one and lists its index in order_; from a later frame on, Update passes each live one to
 * Advance, which waits out the delay, has Begin capture the start, and lets Apply write the eased
 * value. Finish writes the last value and fires the callbacks. Retire only marks a record dead and
 * makes its handles stale; Compact, at the end of Update, frees it for reuse. Until then dead
 * records remain in order_, so each walk over it must check the state.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenMath.h"

namespace rr {

namespace {

float Sanitize(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

Vec3 WithAxis(Vec3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

}  // namespace

// The callback captures this, so the destructor must unregister it, and the engine must outlive
// the system.
TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
    systemId_ = engine_.AddSystem(Phase::Tweens, [this](Engine&) { Update(); });
}

TweenSystem::~TweenSystem() {
    engine_.RemoveSystem(systemId_);
}

void TweenSystem::Reserve(size_t count) {
    while (records_.size() < count) {
        free_.push_back(static_cast<uint32_t>(records_.size()));
        records_.emplace_back();
        // With room for a short path too: an arrow's flight or a target's
        // loop started in play takes no heap either.
        TweenRecordExtra& x = records_.back().Extra();
        x.pathInput.reserve(kPathPointsReserved);
        // One more than the waypoints, because Begin puts the object's own position in front of
        // them.
        x.pathScratch.reserve(kPathPointsReserved + 1);
        x.path.Reserve(kPathPointsReserved + 1, x.pathResolution);
    }
    // Newest first out of free_, so hand out low indices first.
    std::sort(free_.begin(), free_.end(), std::greater<>());
    order_.reserve(records_.size());
}

// Resets the state a tween starts from; Compact has already cleared a reused record's callbacks,
// id and watches. Other fields, such as vibrato, axisVector, the jump fields and the path input,
// still hold what the last tween left, so the caller must set those its kind reads, and transform
// for a kind that moves an object.
TweenRecord& TweenSystem::Create(TweenKind kind, float duration, Tween& handle) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
        // Room for each record's index, so that Compact can give records back without growing the
        // list.
        free_.reserve(records_.size());
    }
    TweenRecord& r = records_[index];
    r.state = TweenRecord::State::Alive;
    r.kind = kind;
    r.axis = 0;
    r.paused = false;
    r.started = false;
    r.relative = false;
    r.unscaled = false;
    r.hasAnchor = false;
    r.hasTarget = false;
    r.closedPath = false;
    r.ease = kDefaultEase;
    r.loopType = LoopType::Restart;
    r.loops = 1;
    r.completedLoops = 0;
    r.bornFrame = engine_.framesRun();
    r.duration = ToTicks(Sanitize(duration));
    r.delay = 0;
    r.delayElapsed = 0;
    r.loopTime = 0;
    r.transform = nullptr;
    r.targetKey = nullptr;
    r.start = r.end = r.change = {};
    r.applied = 0;
    if (r.extra) r.extra->intStart = r.extra->intEnd = 0;
    order_.push_back(index);
    ++live_;
    handle = Tween(this, index, r.generation);
    return r;
}

// A handle matches only while the generation it was given is still the record's: Retire raises it,
// so a handle kept from an ended tween misses even after the record is reused.
TweenRecord* TweenSystem::Find(const Tween& h) {
    if (h.system_ != this || h.index_ >= records_.size()) return nullptr;
    TweenRecord& r = records_[h.index_];
    return r.generation == h.generation_ && r.state == TweenRecord::State::Alive ? &r : nullptr;
}

const TweenRecord* TweenSystem::Find(const Tween& h) const {
    return const_cast<TweenSystem*>(this)->Find(h);
}

bool TweenSystem::TargetGone(const TweenRecord& r) const {
    return (r.hasAnchor && !r.anchor.Alive()) || (r.hasTarget && !r.target.Alive());
}

GameObject* TweenSystem::KeyOf(const Component* c) {
    return c ? c->gameObject() : nullptr;
}

GameObject* TweenSystem::KeyOf(const Transform* t) {
    return t ? t->gameObject() : nullptr;
}

void TweenSystem::Update() {
    // A nested run would compact order_ and shift the indices under the outer loop.
    if (updating_) return;
    updating_ = true;
    const uint64_t frame = engine_.framesRun();
    const Ticks scaled = engine_.clock.deltaTicks;
    const Ticks unscaled = engine_.clock.unscaledDeltaTicks;
    // Tweens made from here on were born this frame; they wait for the next.
    const size_t n = order_.size();
    // Walked by index, since a callback may append to order_ and move its storage.
    for (size_t i = 0; i < n; ++i) {
        TweenRecord& r = records_[order_[i]];
        if (r.state != TweenRecord::State::Alive || r.paused || r.bornFrame >= frame) continue;
        if (TargetGone(r)) {
            Retire(r);
            continue;
        }
        Advance(r, r.unscaled ? unscaled : scaled);
    }
    updating_ = false;
    Compact();
}

// Captures the start when the delay ends, not when the tween is made, so the tween sets out from
// wherever the object is by then. It must run once per tween, because a relative end is added to
// the start in place. Punches keep end as the offset at full swing and spins keep the whole angle
// in end.x, so neither uses relativeEnd.
void TweenSystem::Begin(TweenRecord& r) {
    r.started = true;
    Transform* t = r.transform;
    const auto relativeEnd = [&r] {
        if (r.relative) r.end = r.start + r.end;
        r.change = r.end - r.start;
    };
    switch (r.kind) {
        case TweenKind::Position:
        case TweenKind::Jump:
            r.start = TweenValue::Of(t->position());
            relativeEnd();
            break;
        case TweenKind::LocalPosition:
            r.start = TweenValue::Of(t->localPosition());
            relativeEnd();
            break;
        case TweenKind::PositionAxis:
            r.start = TweenValue::Of(t->position()[r.axis]);
            relativeEnd();
            break;
        case TweenKind::LocalPositionAxis:
            r.start = TweenValue::Of(t->localPosition()[r.axis]);
            relativeEnd();
            break;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation: {
            r.startRotation = r.kind == TweenKind::Rotation ? t->rotation() : t->localRotation();
            const Vec3 endEuler =
                r.relative ? math::QuatToEuler(r.startRotation) + r.end.AsVec3() : r.end.AsVec3();
            r.endRotation = math::EulerToQuat(endEuler);
            break;
        }
        case TweenKind::SpinLocal:
        case TweenKind::SpinWorld:
            r.applied = 0;
            break;
        case TweenKind::Scale:
            r.start = TweenValue::Of(t->localScale());
            relativeEnd();
            break;
        case TweenKind::ScaleAxis:
            r.start = TweenValue::Of(t->localScale()[r.axis]);
            relativeEnd();
            break;
        case TweenKind::PunchPosition:
            r.start = TweenValue::Of(t->localPosition());
            break;
        case TweenKind::PunchRotation:
            r.startRotation = t->localRotation();
            r.start = TweenValue::Of(math::QuatToEuler(r.startRotation));
            break;
        case TweenKind::PunchScale:
            r.start = TweenValue::Of(t->localScale());
            break;
        case TweenKind::Path:
        case TweenKind::LocalPath: {
            const Vec3 from = r.kind == TweenKind::Path ? t->position() : t->localPosition();
            TweenRecordExtra& x = r.Extra();
            x.pathScratch.clear();
            x.pathScratch.push_back(from);
            // Relative waypoints are all measured from the start, not each from the one before.
            for (const Vec3& p : x.pathInput) x.pathScratch.push_back(r.relative ? from + p : p);
            x.path.Build(x.pathScratch, r.closedPath, x.pathResolution);
            break;
        }
        case TweenKind::Value:
            if (r.getter) r.start = r.getter();
            relativeEnd();
            break;
        case TweenKind::IntValue: {
            TweenRecordExtra& x = r.Extra();
            if (x.intGetter) x.intStart = x.intGetter();
            if (r.relative) x.intEnd += x.intStart;
            break;
        }
        case TweenKind::PunchValue:
            if (r.getter) r.start = r.getter();
            break;
        case TweenKind::Callback:
            break;
    }
    // Last, so that the callback finds the start captured. It may kill the tween, so both callers
    // check the generation afterwards.
    if (r.onStart) r.onStart();
}

void TweenSystem::Advance(TweenRecord& r, Ticks dt) {
    if (!r.started) {
        r.delayElapsed += dt;
        if (r.delayElapsed < r.delay) return;
        // Time left over from the delay goes into the first play: a delay of 100 ticks passed at
        // 130 leaves 30.
        dt = r.delayElapsed - r.delay;
        const uint32_t gen = r.generation;
        Begin(r);
        if (r.generation != gen || r.paused) return;
    }
    // Nothing to divide by below, so a zero duration finishes at once, even with endless loops.
    if (r.duration <= 0) {
        Finish(r, false);
        return;
    }
    r.loopTime += dt;
    if (r.loopTime >= r.duration) {
        // A long step can pass several plays. With 3 loops of 60 ticks and a step of 150, whole is
        // 2, completedLoops becomes 2 and loopTime 30, halfway through the last play; a step of
        // 180 would finish.
        const int64_t whole = r.loopTime / r.duration;
        if (r.loops >= 0 && r.completedLoops + std::max<int64_t>(whole, 1) >= r.loops) {
            Finish(r, false);
            return;
        }
        r.completedLoops += std::max<int64_t>(whole, 1);
        r.loopTime -= whole * r.duration;
    }
    const bool forward = r.loopType == LoopType::Restart || r.completedLoops % 2 == 0;
    const float part =
        static_cast<float>(static_cast<double>(r.loopTime) / static_cast<double>(r.duration));
    // Backward plays reverse time before easing, so they retrace the same curve: a quarter of the
    // way back, t is 0.75.
    const float t = forward ? part : 1 - part;
    Apply(r, t, EaseValue(r.ease, t));
    if (r.onUpdate) r.onUpdate();
}

// Writes the value for linear progress t and eased progress e. The transform is not checked here:
// Update and KillOne test that its owner lives before they come this way.
void TweenSystem::Apply(TweenRecord& r, float t, float e) {
    Transform* tr = r.transform;
    switch (r.kind) {
        case TweenKind::Position:
            tr->SetPosition((r.start + r.change * e).AsVec3());
            break;
        case TweenKind::LocalPosition:
            tr->SetLocalPosition((r.start + r.change * e).AsVec3());
            break;
        case TweenKind::PositionAxis:
            // The other two axes are read afresh at each step, so tweens on different axes of one
            // object can run together.
            tr->SetPosition(WithAxis(tr->position(), r.axis, r.start.x + r.change.x * e));
            break;
        case TweenKind::LocalPositionAxis:
            tr->SetLocalPosition(WithAxis(tr->localPosition(), r.axis, r.start.x + r.change.x * e));
            break;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation: {
            // The ends skip slerp, so the tween lands on the exact rotation.
            const Quat q = e == 1   ? r.endRotation
                           : e == 0 ? r.startRotation
                                    : glm::normalize(glm::slerp(r.startRotation, r.endRotation, e));
            if (r.kind == TweenKind::Rotation)
                tr->SetRotation(q);
            else
                tr->SetLocalRotation(q);
            break;
        }
        case TweenKind::SpinLocal:
        case TweenKind::SpinWorld: {
            const float angle = r.end.x * e;
            // Only the turn since the last step is added, so other changes to the rotation
            // survive. With end.x 360, e going from 0.25 to 0.5 adds 90. When a Restart loop
            // wraps, the delta runs the other way and takes the last play's turn back.
            const float delta = angle - r.applied;
            r.applied = angle;
            if (delta == 0) break;
            const Quat q = math::AngleAxis(delta, r.axisVector);
            // Multiplied on the right, the turn is about the object's own axis; on the left, about
            // the world's.
            if (r.kind == TweenKind::SpinLocal)
                tr->SetLocalRotation(tr->localRotation() * q);
            else
                tr->SetRotation(q * tr->rotation());
            break;
        }
        case TweenKind::Scale:
            tr->SetLocalScale((r.start + r.change * e).AsVec3());
            break;
        case TweenKind::ScaleAxis:
            tr->SetLocalScale(WithAxis(tr->localScale(), r.axis, r.start.x + r.change.x * e));
            break;
        case TweenKind::PunchPosition:
        case TweenKind::PunchRotation:
        case TweenKind::PunchScale:
        case TweenKind::PunchValue: {
            const float k = tweenmath::PunchWave(e, r.vibrato, r.elasticity);
            const Vec3 v = r.start.AsVec3() + r.end.AsVec3() * k;
            if (r.kind == TweenKind::PunchPosition)
                tr->SetLocalPosition(v);
            else if (r.kind == TweenKind::PunchScale)
                tr->SetLocalScale(v);
            else if (r.kind == TweenKind::PunchValue) {
                if (r.setter) r.setter(TweenValue::Of(v));
            } else if (k == 0)
                tr->SetLocalRotation(r.startRotation);  // exactly where it began
            else
                tr->SetLocalEulerAngles(v);
            break;
        }
        case TweenKind::Jump: {
            Vec3 p = (r.start + r.change * e).AsVec3();
            // The arc uses t, not e, so the hops take equal time whatever the ease does to the
            // travel.
            p.y += tweenmath::JumpArc(t, r.jumpCount, r.jumpPower);
            tr->SetPosition(p);
            break;
        }
        case TweenKind::Path:
            tr->SetPosition(r.Extra().path.Evaluate(e));
            break;
        case TweenKind::LocalPath:
            tr->SetLocalPosition(r.Extra().path.Evaluate(e));
            break;
        case TweenKind::Value:
            if (r.setter) r.setter(r.start + r.change * e);
            break;
        case TweenKind::IntValue: {
            TweenRecordExtra& x = r.Extra();
            if (x.intSetter) {
                // Rounded to the nearest integer, halves away from zero: from 0 to 5, e 0.5 gives
                // 2.5 and sets 3.
                const double v =
                    static_cast<double>(x.intStart) +
                    static_cast<double>(x.intEnd - x.intStart) * static_cast<double>(e);
                x.intSetter(static_cast<int64_t>(std::llround(v)));
            }
            break;
        }
        case TweenKind::Callback:
            break;
    }
}

void TweenSystem::ApplyFinal(TweenRecord& r) {
    // Endless loops land on the forward end; counted yoyos end where their
    // last play ends.
    const bool atEnd = r.loops < 0 || r.loopType == LoopType::Restart || (r.loops - 1) % 2 == 0;
    // Two yoyo plays give (2 - 1) % 2 = 1 and end back at the start; three give 0 and end at the
    // end value.
    const float t = atEnd ? 1.0f : 0.0f;
    Apply(r, t, t);
}

void TweenSystem::Finish(TweenRecord& r, bool forced) {
    const uint32_t gen = r.generation;
    if (forced && !r.started) {
        // A kill with completion during the delay still needs the start and the resolved end, and
        // fires onStart; if that callback ends the tween, there is nothing left to finish.
        Begin(r);
        if (r.generation != gen) return;
    }
    ApplyFinal(r);
    // Out of the live set before any callback runs, so that a callback
    // completing or killing it again finds nothing to do. The record is not
    // reused before the next compaction, so its callbacks stay valid.
    Retire(r);
    if (r.onUpdate) r.onUpdate();
    if (r.onComplete) r.onComplete();
}

// Callers must pass a live record, or live_ would be counted down twice. Callbacks stay in the
// record, since one of them may be running now; Compact clears them.
void TweenSystem::Retire(TweenRecord& r) {
    r.state = TweenRecord::State::Dead;
    ++r.generation;
    --live_;
    ++retired_;
}

// Drops dead records from order_ in place, keeping the order of the others. Clearing the callbacks
// lets go of whatever they captured; extra itself is kept, so its path buffers serve the next
// tween.
void TweenSystem::Compact() {
    if (retired_ == 0) return;
    retired_ = 0;
    size_t w = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        const uint32_t index = order_[i];
        TweenRecord& r = records_[index];
        if (r.state == TweenRecord::State::Dead) {
            r.state = TweenRecord::State::Free;
            r.getter.reset();
            r.setter.reset();
            if (r.extra) {
                r.extra->intGetter.reset();
                r.extra->intSetter.reset();
            }
            r.onStart.reset();
            r.onUpdate.reset();
            r.onComplete.reset();
            r.anchor.Reset();
            r.target.Reset();
            r.id = TweenId();
            free_.push_back(index);
        } else {
            order_[w++] = index;
        }
    }
    order_.resize(w);
}

void TweenSystem::KillOne(TweenRecord& r, bool complete) {
    if (r.state != TweenRecord::State::Alive) return;
    // With the target gone there is nothing to write to, so completion is skipped and the tween
    // just goes.
    if (complete && !TargetGone(r))
        Finish(r, true);
    else
        Retire(r);
}

// Tests each tween only when its turn comes, so one killed by an earlier completion callback is
// passed over and not counted.
template <class Match>
int TweenSystem::KillWhere(Match match, bool complete) {
    int count = 0;
    const size_t n = order_.size();  // tweens made by completions are not included
    for (size_t i = 0; i < n; ++i) {
        TweenRecord& r = records_[order_[i]];
        if (r.state != TweenRecord::State::Alive || !match(r)) continue;
        ++count;
        KillOne(r, complete);
    }
    return count;
}

int TweenSystem::Kill(const TweenId& id, bool complete) {
    // Two empty ids compare equal, so without this an empty id would kill all tweens that have
    // none.
    if (id.empty()) return 0;
    return KillWhere([&id](const TweenRecord& r) { return r.id == id; }, complete);
}

int TweenSystem::KillTarget(const GameObject* target, bool complete) {
    GameObject* key = KeyOf(target);
    if (!key) return 0;
    return KillWhere(
        [this, key](const TweenRecord& r) {
            // targetKey may be the address of a destroyed object that a new one has taken;
            // TargetGone rules out such a match.
            return r.hasTarget && r.targetKey == key && !TargetGone(r);
        },
        complete);
}

int TweenSystem::KillTarget(const Component* target, bool complete) {
    return KillTarget(KeyOf(target), complete);
}

int TweenSystem::KillTarget(const Transform* target, bool complete) {
    return KillTarget(KeyOf(target), complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere([](const TweenRecord&) { return true; }, complete);
}

// The count includes tweens that were already paused. No callbacks run here, so order_ cannot
// change during the walk.
int TweenSystem::Pause(const TweenId& id) {
    int count = 0;
    if (id.empty()) return 0;
    for (uint32_t index : order_) {
        TweenRecord& r = records_[index];
        if (r.state == TweenRecord::State::Alive && r.id == id) {
            r.paused = true;
            ++count;
        }
    }
    return count;
}

int TweenSystem::Play(const TweenId& id) {
    int count = 0;
    if (id.empty()) return 0;
    for (uint32_t index : order_) {
        TweenRecord& r = records_[index];
        if (r.state == TweenRecord::State::Alive && r.id == id) {
            r.paused = false;
            ++count;
        }
    }
    return count;
}

// Matches the object set with SetTarget; a tween that moves the object but was given no target is
// not matched.
int TweenSystem::PauseTarget(const GameObject* target) {
    int count = 0;
    if (!target) return 0;
    for (uint32_t index : order_) {
        TweenRecord& r = records_[index];
        if (r.state == TweenRecord::State::Alive && r.hasTarget && r.targetKey == target &&
            !TargetGone(r)) {
            r.paused = true;
            ++count;
        }
    }
    return count;
}

int TweenSystem::PlayTarget(const GameObject* target) {
    int count = 0;
    if (!target) return 0;
    for (uint32_t index : order_) {
        TweenRecord& r = records_[index];
        if (r.state == TweenRecord::State::Alive && r.hasTarget && r.targetKey == target &&
            !TargetGone(r)) {
            r.paused = false;
            ++count;
        }
    }
    return count;
}

// A tween still in its delay counts as tweening; a paused one counts unless playingOnly is set.
bool TweenSystem::IsTweening(const TweenId& id, bool playingOnly) const {
    if (id.empty()) return false;
    for (uint32_t index : order_) {
        const TweenRecord& r = records_[index];
        if (r.state == TweenRecord::State::Alive && r.id == id && !(playingOnly && r.paused) &&
            !TargetGone(r))
            return true;
    }
    return false;
}

bool TweenSystem::IsTweening(const GameObject* target, bool playingOnly) const {
    if (!target) return false;
    for (uint32_t index : order_) {
        const TweenRecord& r = records_[index];
        if (r.state == TweenRecord::State::Alive && r.hasTarget && r.targetKey == target &&
            !(playingOnly && r.paused) && !TargetGone(r))
            return true;
    }
    return false;
}

bool TweenSystem::IsTweening(const Component* target, bool playingOnly) const {
    return IsTweening(KeyOf(target), playingOnly);
}

bool TweenSystem::IsTweening(const Transform* target, bool playingOnly) const {
    return IsTweening(KeyOf(target), playingOnly);
}

}  // namespace rr
