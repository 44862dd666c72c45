#pragma once

namespace rr {

class GameObject;
class SceneKit;

// The main menu's three spinner slots, the skin offer screen with its claim
// and close buttons, and the offer camera that draws only the offer layer
// into the offer and level-complete screens. Keeps the other cameras off
// that layer. Needs the screens and the shop built.
void BuildOfferContent(SceneKit& kit, GameObject& managers);

}  // namespace rr
