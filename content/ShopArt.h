#pragma once
#include <memory>
#include <vector>

namespace rr {

class GameObject;
class Texture;
struct Sprite;

// Pictures of the shop drawn at start-up: the skin patterns, the small gun
// pictures of the gun row and the lock marks.
namespace shop_art {

// Skin patterns by skin number: 0 is the base look (plain white, so the parts
// keep their own colours), the others are painted patterns. Shared, made once.
const std::vector<std::shared_ptr<Texture>>& SkinPatterns();
// The base look's picture on its skin button: brushed steel.
std::shared_ptr<Sprite> BaseSkinPicture();
// A side view of the gun model under `model` (barrel along +z drawn to the
// right), from its parts' bounds and colours.
std::shared_ptr<Sprite> GunPicture(const GameObject& model, int width, int height);
// A rounded frame `thickness` pixels wide, white on clear.
std::shared_ptr<Sprite> Frame(int width, int height, int thickness);
// A padlock, white on clear.
std::shared_ptr<Sprite> Padlock();
// A coin with a bar across: guns are not for sale.
std::shared_ptr<Sprite> NoSaleMark();
// A play triangle in a circle: the +1500 is paid for watching an ad.
std::shared_ptr<Sprite> WatchMark();

}  // namespace shop_art
}  // namespace rr
