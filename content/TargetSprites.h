#pragma once
#include <memory>

#include "platform/core/Math.h"

namespace rr {

struct Sprite;

// A score ring's sprite: a band of `color` from `innerFraction` of the radius
// out to the edge, with a thin dark rim outside, clear elsewhere (a full disc
// when `innerFraction` is 0). Drawn once per colour and width, then shared.
std::shared_ptr<Sprite> TargetRingSprite(float innerFraction, const Color& color);

}  // namespace rr
