#pragma once
#include <memory>

namespace rr {

struct Sprite;

// Sprites drawn at start-up (there are no image assets): shared, made once.
// The crosshair: a ring with a centre dot and four ticks, white on clear.
std::shared_ptr<Sprite> CrossHairSprite();
// The sniper scope's view: dark all round a clear circle a quarter of the
// sprite's width across (a phone screen's width when drawn twice its height),
// with thin cross hairs.
std::shared_ptr<Sprite> ScopeRingSprite();

}  // namespace rr
