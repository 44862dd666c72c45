#pragma once

namespace rr {

// The screen the game draws to, in whole pixels. The window sets it; headless
// runs and tests keep the default portrait phone size or set their own.
struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 160.0f;
};

}  // namespace rr
