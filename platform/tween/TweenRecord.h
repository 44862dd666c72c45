#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/time/Clock.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/SmallFunction.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenValue.h"

namespace rr {

// What a tween drives.
enum class TweenKind : uint8_t {
    Position,           // world position, Vec3
    LocalPosition,      // Vec3
    PositionAxis,       // one world axis, `axis`
    LocalPositionAxis,  // one local axis, `axis`
    Rotation,           // world rotation to Euler, shortest way
    LocalRotation,      // local rotation to Euler, shortest way
    SpinLocal,          // additive turn about an axis of the object's own frame
    SpinWorld,          // additive turn about a world axis
    Scale,              // local scale, Vec3
    ScaleAxis,          // one axis of the local scale
    PunchPosition,      // local position offsets returning to the start
    PunchRotation,      // local Euler offsets returning to the start
    PunchScale,         // local scale offsets returning to the start
    Jump,               // world position with an arc
    Path,               // world position along a Catmull-Rom curve
    LocalPath,          // local position along a Catmull-Rom curve
    Value,              // generic getter and setter
    IntValue,           // generic integer getter and setter
    PunchValue,         // generic Vec3 punch
    Callback,           // no value: only its callbacks
};

using TweenGetter = SmallFunction<TweenValue(), 64>;
using TweenSetter = SmallFunction<void(const TweenValue&), 64>;
using TweenIntGetter = SmallFunction<int64_t(), 64>;
using TweenIntSetter = SmallFunction<void(int64_t), 64>;

// A cheap liveness probe for a scene object or component: no atomic
// read-modify-write per check, which matters at thousands of tweens a frame.
struct TweenLife {
    std::weak_ptr<LifeToken> token;
    const LifeToken* raw = nullptr;

    void Watch(const std::shared_ptr<LifeToken>& life) {
        token = life;
        raw = life.get();
    }
    void Reset() {
        token.reset();
        raw = nullptr;
    }
    // While the token is shared by its owner, `raw` points at it.
    bool Alive() const { return raw && !token.expired() && raw->alive; }
};

// Parts only path and integer tweens use, kept out of the record so that the
// records the frame walks stay small. Made once per record and then reused.
struct TweenRecordExtra {
    TweenIntGetter intGetter;
    TweenIntSetter intSetter;
    int64_t intStart = 0, intEnd = 0;
    int pathResolution = 10;
    std::vector<Vec3> pathInput;  // waypoints as given
    std::vector<Vec3> pathScratch;
    CatmullRomPath path;
};

// One pooled tween. Records are reused; `generation` tells a handle whether
// the record still holds its tween. Fields the frame reads come first.
struct TweenRecord {
    enum class State : uint8_t { Free, Alive, Dead };

    uint32_t generation = 1;
    State state = State::Free;
    TweenKind kind = TweenKind::Callback;
    uint8_t axis = 0;
    bool paused = false;
    bool started = false;  // delay over, start value captured
    bool relative = false;
    bool unscaled = false;
    bool hasAnchor = false;
    bool hasTarget = false;
    bool closedPath = false;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int64_t completedLoops = 0;
    uint64_t bornFrame = 0;  // first updated in a later frame

    // In ticks, so that a 1 s tween stepped at 1/60 s ends on the 60th frame.
    Ticks duration = 0;
    Ticks delay = 0;
    Ticks delayElapsed = 0;
    Ticks loopTime = 0;

    Transform* transform = nullptr;   // valid while `anchor` lives
    TweenLife anchor;                 // owner of the transform written
    TweenLife target;                 // the object or component it was given
    GameObject* targetKey = nullptr;  // the object targets are compared by

    TweenValue start, end, change;
    Quat startRotation{1, 0, 0, 0}, endRotation{1, 0, 0, 0};
    Vec3 axisVector{0, 0, 1};
    float applied = 0;  // spin: angle applied so far
    int vibrato = 10;
    float elasticity = 1;
    float jumpPower = 0;
    int jumpCount = 1;

    TweenSetter setter;
    SmallFunction<void()> onUpdate, onComplete;
    // Read once per tween.
    TweenGetter getter;
    SmallFunction<void()> onStart;
    TweenId id;
    std::unique_ptr<TweenRecordExtra> extra;

    TweenRecordExtra& Extra() {
        if (!extra) extra = std::make_unique<TweenRecordExtra>();
        return *extra;
    }
};

}  // namespace rr
