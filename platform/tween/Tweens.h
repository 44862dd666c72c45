#pragma once
#include <span>
#include <type_traits>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSpace.h"
#include "platform/tween/TweenSystem.h"

namespace rr {

class Transform;

// Terse entry points on the current engine's tween system (created on first
// use when the app or test has not added one). Every builder returns a handle
// to chain options on: Tweens::MoveY(t, -32.23f, 0.5f).SetEase(Ease::InQuad).
// Transform tweens target the transform's object.
class Tweens {
  public:
    static TweenSystem& System();

    // Moves: world and local, all axes or one.
    static Tween Move(Transform& t, const Vec3& end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween MoveZ(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, const Vec3& end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    static Tween LocalMoveZ(Transform& t, float end, float duration);

    // Rotation to Euler angles (degrees), the shortest way round.
    static Tween Rotate(Transform& t, const Vec3& endEuler, float duration);
    static Tween LocalRotate(Transform& t, const Vec3& endEuler, float duration);
    // Turns by `degrees` about `axis`; each update applies its own delta, so
    // turns running together add up.
    static Tween Spin(Transform& t, const Vec3& axis, float degrees, float duration,
                      TweenSpace space = TweenSpace::Local);

    // Local scale.
    static Tween Scale(Transform& t, const Vec3& end, float duration);
    static Tween Scale(Transform& t, float uniform, float duration);
    static Tween ScaleX(Transform& t, float end, float duration);
    static Tween ScaleY(Transform& t, float end, float duration);
    static Tween ScaleZ(Transform& t, float end, float duration);

    // Offsets from the start with a decaying swing, ending at the start.
    // `vibrato`: swings over the duration; `elasticity` 0..1: how far each
    // swing goes back past the start.
    static Tween PunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Transform& t, const Vec3& punchEuler, float duration,
                               int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1);

    // World move to `end` in `jumps` hops whose arcs peak `power` above the line.
    static Tween Jump(Transform& t, const Vec3& end, float power, int jumps, float duration);

    // Through `points` from the current position on a Catmull-Rom curve; a
    // closed path returns to where it started. Points are world or local
    // positions (offsets from the start when relative).
    static Tween Path(Transform& t, std::span<const Vec3> points, float duration,
                      bool closed = false, TweenSpace space = TweenSpace::World,
                      int resolution = 10);

    // Generic values: the getter is read when the delay ends, the setter
    // receives each update's value. Give the tween a target (SetTarget) when
    // the setter reaches into an object, so that it stops with the object.
    template <class G, class S>
    static Tween ToFloat(G&& getter, S&& setter, float end, float duration) {
        return Value(Wrap<float>(std::forward<G>(getter)), Unwrap<float>(std::forward<S>(setter)),
                     TweenValue::Of(end), duration);
    }
    template <class G, class S>
    static Tween ToVec2(G&& getter, S&& setter, const Vec2& end, float duration) {
        return Value(Wrap<Vec2>(std::forward<G>(getter)), Unwrap<Vec2>(std::forward<S>(setter)),
                     TweenValue::Of(end), duration);
    }
    template <class G, class S>
    static Tween ToVec3(G&& getter, S&& setter, const Vec3& end, float duration) {
        return Value(Wrap<Vec3>(std::forward<G>(getter)), Unwrap<Vec3>(std::forward<S>(setter)),
                     TweenValue::Of(end), duration);
    }
    template <class G, class S>
    static Tween ToColor(G&& getter, S&& setter, const Color& end, float duration) {
        return Value(Wrap<Color>(std::forward<G>(getter)), Unwrap<Color>(std::forward<S>(setter)),
                     TweenValue::Of(end), duration);
    }
    // Integers end exactly on `end`.
    template <class G, class S>
    static Tween ToInt(G&& getter, S&& setter, int64_t end, float duration) {
        return IntValue(TweenIntGetter([g = std::forward<G>(getter)]() mutable {
                            return static_cast<int64_t>(g());
                        }),
                        TweenIntSetter([s = std::forward<S>(setter)](int64_t v) mutable { s(v); }),
                        end, duration);
    }
    template <class G, class S>
    static Tween PunchVec3(G&& getter, S&& setter, const Vec3& punch, float duration,
                           int vibrato = 10, float elasticity = 1) {
        return PunchValue(Wrap<Vec3>(std::forward<G>(getter)),
                          Unwrap<Vec3>(std::forward<S>(setter)), punch, duration, vibrato,
                          elasticity);
    }

    // A tween that does no work: `f` runs after `delay` (scaled time unless
    // SetUnscaledTime), on the next frame at the earliest.
    static Tween Call(float delay, TweenCallback f);

    // Controls on the current engine's tweens (see TweenSystem).
    static int Kill(const TweenId& id, bool complete = false);
    static int Complete(const TweenId& id);
    static int KillTarget(const GameObject* target, bool complete = false);
    static int KillTarget(const Component* target, bool complete = false);
    static int KillTarget(const Transform* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(const TweenId& id);
    static int Play(const TweenId& id);
    static bool IsTweening(const TweenId& id, bool playingOnly = false);
    static bool IsTweening(int id, bool playingOnly = false) {
        return IsTweening(TweenId(id), playingOnly);
    }
    static bool IsTweening(const GameObject* target, bool playingOnly = false);
    static bool IsTweening(const Component* target, bool playingOnly = false);
    static bool IsTweening(const Transform* target, bool playingOnly = false);

    // Type-erased forms of the generic builders.
    static Tween Value(TweenGetter getter, TweenSetter setter, const TweenValue& end,
                       float duration);
    static Tween IntValue(TweenIntGetter getter, TweenIntSetter setter, int64_t end,
                          float duration);
    static Tween PunchValue(TweenGetter getter, TweenSetter setter, const Vec3& punch,
                            float duration, int vibrato, float elasticity);

  private:
    template <class T, class G>
    static TweenGetter Wrap(G&& g) {
        return TweenGetter([g = std::forward<G>(g)]() mutable { return TweenValue::Of(T(g())); });
    }
    template <class T, class S>
    static TweenSetter Unwrap(S&& s) {
        return TweenSetter([s = std::forward<S>(s)](const TweenValue& v) mutable {
            if constexpr (std::is_same_v<T, float>)
                s(v.x);
            else if constexpr (std::is_same_v<T, Vec2>)
                s(v.AsVec2());
            else if constexpr (std::is_same_v<T, Vec3>)
                s(v.AsVec3());
            else
                s(v.AsColor());
        });
    }
    static TweenRecord& OnTransform(Tween& h, Transform& t, TweenKind kind, float duration);
    static Tween Axis(Transform& t, TweenKind kind, int axis, float end, float duration);
    static Tween Punch(Transform& t, TweenKind kind, const Vec3& punch, float duration, int vibrato,
                       float elasticity);
};

}  // namespace rr
