#pragma once

namespace rr {

class Engine;
class GameObject;

// Builds the service hub on `engine`: the hub with its unlock, claim, ads,
// rate and notification adaptors (the rate pop-up on a child of its own), the notice overlay, the
// banner strip and the banner request, and routes the game flow's interstitials through the hub.
// Build it before the game's managers, whose creation hooks reach the hub. Returns the hub's root.
GameObject* BuildZorvadHub(Engine& engine);

}  // namespace rr
