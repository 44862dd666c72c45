#pragma once

namespace rr {

class Engine;

// Creates the engine-wide systems every run needs, headless or windowed:
// input, tweens, physics, UI, audio (silent until a window opens the device) and the
// renderer front (which draws nothing until a window gives it a backend).
void InstallEngineSystems(Engine& engine);

}  // namespace rr
