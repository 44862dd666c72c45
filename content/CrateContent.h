#pragma once

namespace rr {

class GameObject;
class GunBuilder;
class SceneKit;

// The crate scene far from the course: the crate with its lid and chains,
// the money prize and one display model per gun inside, its own camera with
// the start and close-up poses, and the screen with the claim, claim-with-ad
// and no-thanks buttons and the "unlocked" caption. Adds CrateOpening to a
// new top-level object whose first child is the crate screen.
// Also hangs the first shop visit's ribbon (`firstImpShop`) on the shop sheet.
void BuildCrateContent(SceneKit& kit, GunBuilder& guns, GameObject& managers);

}  // namespace rr
