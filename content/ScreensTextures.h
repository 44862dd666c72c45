#pragma once
#include <memory>

#include "platform/core/Math.h"

namespace rr {

struct Sprite;

// The screens' artwork, drawn at start-up (there are no image assets). Each
// sprite is made once and shared. "White" sprites take their colour from the
// image that shows them; the others carry their own colours.
namespace screens_art {

// A white rounded rectangle `width` x `height` reference units with corners
// of `radius` units (drawn at half size: one pixel per unit on a 540x960 screen).
std::shared_ptr<Sprite> RoundedRect(int width, int height, int radius);
// The same shape in one colour of its own (a switch's track, which changes
// sprite rather than colour).
std::shared_ptr<Sprite> RoundedRect(int width, int height, int radius, const Color& color);
// A white disc.
std::shared_ptr<Sprite> Disc();
// A gold coin.
std::shared_ptr<Sprite> Coin();
// A white gear with a hole.
std::shared_ptr<Sprite> Gear();
// The sound button: a white speaker on a blue disc.
std::shared_ptr<Sprite> SoundIcon();
// The haptic button: a white vibrating phone on a purple disc.
std::shared_ptr<Sprite> HapticIcon();
// A sad yellow face with a tear.
std::shared_ptr<Sprite> SadFace();
// A wooden crate, and the same crate as a flat white silhouette.
std::shared_ptr<Sprite> Crate();
std::shared_ptr<Sprite> CrateSilhouette();
// A white pistol seen from the side (the next gun to be won).
std::shared_ptr<Sprite> GunSilhouette();
// White menu icons: a shopping cart, a house and a trophy.
std::shared_ptr<Sprite> CartIcon();
std::shared_ptr<Sprite> HomeIcon();
std::shared_ptr<Sprite> CupIcon();
// A white ribbon banner with folded tails, for the end-screen titles.
std::shared_ptr<Sprite> Ribbon();
// A white play triangle inside a ring (the rewarded-ad mark on a button).
std::shared_ptr<Sprite> PlayMark();

}  // namespace screens_art
}  // namespace rr
