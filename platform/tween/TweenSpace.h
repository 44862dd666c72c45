#pragma once

namespace rr {

// Which frame a rotation axis or a path's points are given in.
enum class TweenSpace { World, Local };

}  // namespace rr
