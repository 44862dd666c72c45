#pragma once

namespace rr {

class GameObject;
class Transform;

// The opponents' stands are only watched, never shot: a copy a builder puts
// on one takes no hits, so a stray shot cannot score there or leave the
// player's stage waiting for a stand that never goes down.
class OpponentStands {
  public:
    // True when `stand` is a stand but not one of the player's.
    static bool Holds(const Transform* stand);
    // Switches off every collider of `copy` when it sits on an opponent's stand.
    static void KeepOff(GameObject& copy, const Transform* stand);
};

}  // namespace rr
