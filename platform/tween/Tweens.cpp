/*
 * Turns each builder call into a filled-in TweenRecord inside the engine's TweenSystem and returns
 * a Tween handle to it. Transform builders go through OnTransform, which also ties the record to
 * the transform's object; value builders call Create directly and store a getter and setter.
 * Nothing is animated here: the builders record the goal, and the system captures start values and
 * advances the tween later. The controls at the end forward to the same system.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Engine.h"

namespace rr {

// Every entry point comes through here, so even a query such as IsTweening adds the system when
// the engine has none, and throws when no engine is current.
TweenSystem& Tweens::System() {
    Engine* e = Engine::Current();
    if (!e) throw std::logic_error("Tweens: no engine is running");
    if (auto* s = e->Get<TweenSystem>()) return *s;
    return e->Add<TweenSystem>(*e);
}

// A tween writing `t` lives as long as the transform's object and targets it.
TweenRecord& Tweens::OnTransform(Tween& h, Transform& t, TweenKind kind, float duration) {
    TweenRecord& r = System().Create(kind, duration, h);
    GameObject* o = t.gameObject();
    r.transform = &t;
    r.hasAnchor = true;
    r.hasTarget = o != nullptr;
    // A transform without an object has no life() to watch; hasTarget is then false and targetKey
    // null.
    if (o) {
        r.anchor.Watch(o->life());
        r.target.Watch(o->life());
    }
    r.targetKey = o;
    return r;
}

// The goal sits in the x channel whichever axis is meant; r.axis alone tells them apart. MoveY(t,
// 5, 1) stores axis 1 and end {5, 0, 0, 0}. Callers pass 0, 1 or 2 for x, y or z.
Tween Tweens::Axis(Transform& t, TweenKind kind, int axis, float end, float duration) {
    Tween h;
    TweenRecord& r = OnTransform(h, t, kind, duration);
    r.axis = static_cast<uint8_t>(axis);
    r.end = TweenValue::Of(end);
    return h;
}

// Only the end is stored; the start is captured when the tween begins, not at this call.
Tween Tweens::Move(Transform& t, const Vec3& end, float duration) {
    Tween h;
    OnTransform(h, t, TweenKind::Position, duration).end = TweenValue::Of(end);
    return h;
}
Tween Tweens::MoveX(Transform& t, float end, float duration) {
    return Axis(t, TweenKind::PositionAxis, 0, end, duration);
}
Tween Tweens::MoveY(Transform& t, float end, float duration) {
    return Axis(t, TweenKind::PositionAxis, 1, end, duration);
}
Tween Tweens::MoveZ(Transform& t, float end, float duration) {
    return Axis(t, TweenKind::PositionAxis, 2, end, duration);
}
Tween Tweens::LocalMove(Transform& t, const Vec3& end, float duration) {
    Tween h;
    OnTransform(h, t, TweenKind::LocalPosition, duration).end = TweenValue::Of(end);
    return h;
}
Tween Tweens::LocalMoveX(Transform& t, float end, float duration) {
    return Axis(t, TweenKind::LocalPositionAxis, 0, end, duration);
}
Tween Tweens::LocalMoveY(Transform& t, float end, float duration) {
    return Axis(t, TweenKind::LocalPositionAxis, 1, end, duration);
}
Tween Tweens::LocalMoveZ(Transform& t, float end, float duration) {
    return Axis(t, TweenKind::LocalPositionAxis, 2, end, duration);
}

Tween Tweens::Rotate(Transform& t, const Vec3& endEuler, float duration) {
    Tween h;
    OnTransform(h, t, TweenKind::Rotation, duration).end = TweenValue::Of(endEuler);
    return h;
}
Tween Tweens::LocalRotate(Transform& t, const Vec3& endEuler, float duration) {
    Tween h;
    OnTransform(h, t, TweenKind::LocalRotation, duration).end = TweenValue::Of(endEuler);
    return h;
}

Tween Tweens::Spin(Transform& t, const Vec3& axis, float degrees, float duration,
                   TweenSpace space) {
    Tween h;
    TweenRecord& r = OnTransform(
        h, t, space == TweenSpace::Local ? TweenKind::SpinLocal : TweenKind::SpinWorld, duration);
    // The axis is stored at unit length so that only `degrees` sets the size of the turn: (0, 0,
    // 2) has length 2 and becomes (0, 0, 1).
    const float len = glm::length(axis);
    // A zero axis cannot turn anything; it keeps the angle at 0 instead of NaN.
    r.axisVector = len > 0 && std::isfinite(len) ? axis / len : math::kForward;
    // Repeats the test above because kForward is only a placeholder: with a non-zero angle the
    // object would turn about an axis the caller never gave.
    r.end = TweenValue::Of(len > 0 && std::isfinite(len) ? degrees : 0.0f);
    return h;
}

Tween Tweens::Scale(Transform& t, const Vec3& end, float duration) {
    Tween h;
    OnTransform(h, t, TweenKind::Scale, duration).end = TweenValue::Of(end);
    return h;
}
// A uniform 2 becomes (2, 2, 2) and runs as one whole-vector tween, not three axis tweens.
Tween Tweens::Scale(Transform& t, float uniform, float duration) {
    return Scale(t, Vec3(uniform), duration);
}
Tween Tweens::ScaleX(Transform& t, float end, float duration) {
    return Axis(t, TweenKind::ScaleAxis, 0, end, duration);
}
Tween Tweens::ScaleY(Transform& t, float end, float duration) {
    return Axis(t, TweenKind::ScaleAxis, 1, end, duration);
}
Tween Tweens::ScaleZ(Transform& t, float end, float duration) {
    return Axis(t, TweenKind::ScaleAxis, 2, end, duration);
}

// Here `end` holds the offset to swing by, not a destination. Out-of-range settings are clamped,
// not refused: vibrato -3 becomes 0 and elasticity 1.5 becomes 1.
Tween Tweens::Punch(Transform& t, TweenKind kind, const Vec3& punch, float duration, int vibrato,
                    float elasticity) {
    Tween h;
    TweenRecord& r = OnTransform(h, t, kind, duration);
    r.end = TweenValue::Of(punch);
    r.vibrato = std::max(0, vibrato);
    r.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return h;
}
Tween Tweens::PunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato,
                            float elasticity) {
    return Punch(t, TweenKind::PunchPosition, punch, duration, vibrato, elasticity);
}
Tween Tweens::PunchRotation(Transform& t, const Vec3& punchEuler, float duration, int vibrato,
                            float elasticity) {
    return Punch(t, TweenKind::PunchRotation, punchEuler, duration, vibrato, elasticity);
}
Tween Tweens::PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato,
                         float elasticity) {
    return Punch(t, TweenKind::PunchScale, punch, duration, vibrato, elasticity);
}

Tween Tweens::Jump(Transform& t, const Vec3& end, float power, int jumps, float duration) {
    Tween h;
    TweenRecord& r = OnTransform(h, t, TweenKind::Jump, duration);
    r.end = TweenValue::Of(end);
    // A NaN or infinite power becomes 0, which leaves the end position intact, and a count of 0 or
    // less becomes one hop.
    r.jumpPower = std::isfinite(power) ? power : 0.0f;
    r.jumpCount = std::max(1, jumps);
    return h;
}

Tween Tweens::Path(Transform& t, std::span<const Vec3> points, float duration, bool closed,
                   TweenSpace space, int resolution) {
    Tween h;
    TweenRecord& r = OnTransform(
        h, t, space == TweenSpace::World ? TweenKind::Path : TweenKind::LocalPath, duration);
    TweenRecordExtra& x = r.Extra();
    // The points are copied, so the caller's array may go away once this returns. The start
    // position is not added to them here.
    x.pathInput.assign(points.begin(), points.end());
    x.pathResolution = std::max(1, resolution);
    r.closedPath = closed;
    return h;
}

// Create leaves the target cleared and none is set here, so only a later SetTarget ties this tween
// to an object.
Tween Tweens::Value(TweenGetter getter, TweenSetter setter, const TweenValue& end, float duration) {
    Tween h;
    TweenRecord& r = System().Create(TweenKind::Value, duration, h);
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.end = end;
    return h;
}

Tween Tweens::IntValue(TweenIntGetter getter, TweenIntSetter setter, int64_t end, float duration) {
    Tween h;
    TweenRecord& r = System().Create(TweenKind::IntValue, duration, h);
    TweenRecordExtra& x = r.Extra();
    x.intGetter = std::move(getter);
    x.intSetter = std::move(setter);
    // The end stays an int64_t because a float channel of TweenValue cannot hold every integer:
    // 16777217 would round to 16777216.
    x.intEnd = end;
    return h;
}

// Applies the same limits as Punch, which cannot be used here because it needs a transform.
Tween Tweens::PunchValue(TweenGetter getter, TweenSetter setter, const Vec3& punch, float duration,
                         int vibrato, float elasticity) {
    Tween h;
    TweenRecord& r = System().Create(TweenKind::PunchValue, duration, h);
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.end = TweenValue::Of(punch);
    r.vibrato = std::max(0, vibrato);
    r.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return h;
}

// The record has zero duration and no value to write, so the whole wait is the delay and `f` hangs
// on completion. Killing it with `complete` set therefore runs `f` early, before the kill returns.
Tween Tweens::Call(float delay, TweenCallback f) {
    Tween h;
    System().Create(TweenKind::Callback, 0, h);
    return h.SetDelay(delay).OnComplete(std::move(f));
}

// This and the controls below return the system's result unchanged: a count of affected tweens, or
// a bool from the queries.
int Tweens::Kill(const TweenId& id, bool complete) {
    return System().Kill(id, complete);
}
int Tweens::Complete(const TweenId& id) {
    return System().Complete(id);
}
int Tweens::KillTarget(const GameObject* target, bool complete) {
    return System().KillTarget(target, complete);
}
int Tweens::KillTarget(const Component* target, bool complete) {
    return System().KillTarget(target, complete);
}
int Tweens::KillTarget(const Transform* target, bool complete) {
    return System().KillTarget(target, complete);
}
int Tweens::KillAll(bool complete) {
    return System().KillAll(complete);
}
int Tweens::Pause(const TweenId& id) {
    return System().Pause(id);
}
int Tweens::Play(const TweenId& id) {
    return System().Play(id);
}
bool Tweens::IsTweening(const TweenId& id, bool playingOnly) {
    return System().IsTweening(id, playingOnly);
}
bool Tweens::IsTweening(const GameObject* target, bool playingOnly) {
    return System().IsTweening(target, playingOnly);
}
bool Tweens::IsTweening(const Component* target, bool playingOnly) {
    return System().IsTweening(target, playingOnly);
}
bool Tweens::IsTweening(const Transform* target, bool playingOnly) {
    return System().IsTweening(target, playingOnly);
}

}  // namespace rr
