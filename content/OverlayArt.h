#pragma once
#include <memory>

namespace rr {

struct Sprite;

// Artwork of the rating pop-up and the presentation overlay, drawn at
// start-up (there are no image assets). Each sprite is made once and shared.
namespace overlay_art {

// A white five-pointed star, point up (the image's colour tints it).
std::shared_ptr<Sprite> Star();
// A pointing hand, fingertip at the top centre of the picture, skin coloured
// with a dark outline. Its picture is kFingerAspect times as tall as wide.
std::shared_ptr<Sprite> Finger();
inline constexpr float kFingerAspect = 2.0f;

}  // namespace overlay_art
}  // namespace rr
