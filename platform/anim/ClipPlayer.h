#pragma once
#include <memory>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

namespace rr {

// Plays one keyframed clip on its object (a door, a lid). Speed may be
// negative: played from normalized time 1 it runs the clip backwards.
class ClipPlayer : public Component {
  public:
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    bool playOnStart = false;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    void Rewind();
    bool playing() const { return playing_; }
    float normalizedTime() const;
    void SetNormalizedTime(float t);

    void OnStart() override;
    void OnFrame() override;

  private:
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace rr
