#pragma once

namespace rr {

// How a force or torque added to a body is applied.
enum class ForceMode {
    Force,           // continuous: mass-scaled, spread over the next physics step
    Acceleration,    // continuous, ignores mass
    Impulse,         // instant change of momentum at the next step
    VelocityChange,  // instant change of velocity at the next step, ignores mass
};

}  // namespace rr
