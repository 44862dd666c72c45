#pragma once
#include <memory>

namespace rr {

struct Sprite;

// The bosses' pictures, painted at start-up: a head-and-shoulders portrait
// on a round badge in the boss's colours, small for the HUD and large for the
// win screen. Each is painted once and shared.
namespace boss_art {

std::shared_ptr<Sprite> Portrait(int boss, bool big);
// The painted face of a bonus sign: a bullseye whose rings grow with its points.
std::shared_ptr<Sprite> SignFace(int point);

}  // namespace boss_art
}  // namespace rr
