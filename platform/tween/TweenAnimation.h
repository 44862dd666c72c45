#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"

namespace rr {

// A tween authored on a scene object: which property of the object's
// transform, the end value, timing, loops and an optional id. It is made when
// the component starts, playing at once when `autoplay`, paused otherwise, and
// can then be played and paused here or by its id.
class TweenAnimation : public Component {
  public:
    enum class Property {
        Move,
        LocalMove,
        MoveX,
        MoveY,
        MoveZ,
        LocalMoveX,
        LocalMoveY,
        LocalMoveZ,
        Rotate,
        LocalRotate,
        Spin,  // additive turn about `endValue` as a local axis by `angle`
        Scale,
        ScaleX,
        ScaleY,
        ScaleZ,
    };

    Property property = Property::LocalMove;
    Vec3 endValue{0, 0, 0};  // one-axis properties read x
    float angle = 0;         // Spin only
    float duration = 1;
    float delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;  // kInfiniteLoops for endless
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaledTime = false;
    TweenId id;
    bool autoplay = true;

    // Resumes the tween, or makes a fresh one when it is gone (ended or killed).
    void Play();
    void Pause();
    bool IsPlaying() const { return tween_.IsPlaying(); }
    Tween tween() const { return tween_; }

    void OnStart() override;
    void OnDestroy() override;

  private:
    Tween Make();
    Tween tween_;
    bool pauseRequested_ = false;  // paused before the start made the tween
};

}  // namespace rr
