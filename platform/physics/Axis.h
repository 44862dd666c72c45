#pragma once

namespace rr {

// Local axis along which a capsule or cylinder runs.
enum class Axis { X = 0, Y = 1, Z = 2 };

}  // namespace rr
