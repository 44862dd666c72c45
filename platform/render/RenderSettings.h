#pragma once
#include "platform/core/Math.h"

namespace rr {

class Engine;

// Scene-wide look: fog and ambient light. One per engine
// (`RenderSettings::Of(engine)`); headless runs keep it too so the game's
// fog switches read back the same.
struct RenderSettings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 10.0f;  // linear fog, distance from the camera
    float fogEnd = 60.0f;
    Color ambientColor{0.35f, 0.35f, 0.4f, 1};

    // The engine's settings, made on first use.
    static RenderSettings& Of(Engine& engine);
};

}  // namespace rr
