#pragma once

namespace rr {

// Where text sits in its rectangle (also a layout group's child alignment).
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left / bottom, 0.5 centre, 1 right / top.
inline float AlignX(TextAlign a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
inline float AlignY(TextAlign a) {
    return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace rr
