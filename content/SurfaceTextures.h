#pragma once
#include <memory>

#include "platform/core/Math.h"

namespace rr {

class Texture;

// Grey surface patterns drawn at start-up, light around 1 so that a material's
// colour tints them: the theme picks the pattern and the colour. Made once
// each and shared.
enum class Surface {
    Plain,       // no pattern
    Planks,      // boards across, with grain, gaps and nail heads
    Bricks,      // courses of bricks in mortar
    SheetMetal,  // brushed panels with rivets along their seams
    Straw,       // packed straw, streaked
    Cork,        // speckled board
    Concrete,    // fine speckle: sand, dirt, concrete, asphalt as tinted
    Floorboards  // long boards down the lane
};

// The pattern for `surface`; nullptr for Plain (the material stays flat).
std::shared_ptr<Texture> SurfaceTexture(Surface surface);

// Paint of `a` and `b` in stripes: `stripes` of each across a texture
// `width` x `height`, slanted by `slant` (0 straight across u, 1 at 45 degrees
// in pixels); made anew each call.
std::shared_ptr<Texture> StripeTexture(const Color& a, const Color& b, int width, int height,
                                       int stripes, float slant);

// A sky from `horizon` at the bottom to `zenith` at the top, eased so the
// warm band stays low; made anew each call.
std::shared_ptr<Texture> SkyGradient(const Color& horizon, const Color& zenith);

}  // namespace rr
