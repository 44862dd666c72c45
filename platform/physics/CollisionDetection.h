#pragma once

namespace rr {

// Discrete bodies are tested where each step leaves them. Continuous bodies
// are also swept along their path every step, so that fast projectiles never
// pass through thin solids and report every trigger they cross.
enum class CollisionDetection { Discrete, Continuous };

}  // namespace rr
