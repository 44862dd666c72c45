#pragma once

namespace rr {

class ClaimController;
class Scene;
class UIManager;

// Puts the claim multiplier on the level-complete screen's claim area
// (`ui.minigameEnd`, built by the screens): the ClaimController, the zone bar
// with its seven labels and the selector, the multiplier and sum on the
// multiply button (`ui.claimMultiply`, rebound to ClaimMultiply) and the
// plain-claim button "NormalClaimButton" (bound to ClaimNormal). Returns the
// controller, or nullptr when the screens have no claim area.
ClaimController* BuildClaimContent(Scene& scene, UIManager& ui);

}  // namespace rr
