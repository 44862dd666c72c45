#pragma once
#include <optional>
#include <string_view>

namespace rr {

// Easing curves: map a tween's time fraction in [0, 1] to its progress.
// Back and Elastic overshoot outside [0, 1] between the ends.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Used wherever a tween names no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Progress at time fraction t; t is clamped to [0, 1], both ends are exact.
float EaseValue(Ease ease, float t);
// "OutQuad" and so on, for scene fields and logs.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace rr
