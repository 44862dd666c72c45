#pragma once
#include <string>

#include "platform/tween/Tween.h"

namespace rr {

class GameObject;

// The score popup of a stand or a ring: shown with its text, it rises by one
// unit over a second while fading out from 0.8 s; then it drops back, is
// hidden with its text opaque again, and `done` runs.
class ScorePopup {
  public:
    static constexpr float kRise = 1.0f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kFadeDelay = 0.8f;
    static constexpr float kFadeSeconds = 0.2f;

    // Shows `popup` and writes `text` on its label (when it has one).
    static void Show(GameObject& popup, const std::string& text);
    // Runs the rise and fade; `done` runs after the popup is hidden again,
    // unless the popup was destroyed first.
    static void Animate(GameObject& popup, TweenCallback done);
};

}  // namespace rr
