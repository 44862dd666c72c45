#pragma once

namespace rr::tweenmath {

// Multiplier of a punch's offset at progress t in [0, 1]: `vibrato` full swings
// (one out-and-back when 0) whose size falls linearly to nothing; a swing back
// past the start goes `elasticity` (0..1) as far as the one before it. It is
// exactly 0 at both ends.
float PunchWave(float t, int vibrato, float elasticity);

// Height above the straight line of a jump at time fraction t: `jumps` equal
// hops, each a parabola peaking at `power` halfway through it.
float JumpArc(float t, int jumps, float power);

}  // namespace rr::tweenmath
