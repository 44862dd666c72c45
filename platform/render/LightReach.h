#pragma once
#include <cstdint>
#include <span>

#include "platform/render/Bounds.h"
#include "platform/render/FrameData.h"

namespace rr {

// Which of a frame's lights can light a box in the world, bit i for light i
// (the first 32): every directional light, and each spot or point light whose
// range reaches into the box. Past its range a light adds nothing, so a draw
// inside the box can leave the others out.
uint32_t LightsReaching(std::span<const FrameData::LightItem> lights, const Bounds& box);

}  // namespace rr
