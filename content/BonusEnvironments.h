#pragma once
#include <vector>

namespace rr {

class GameObject;
class PlateKindsKit;

// The ten bonus environments under `parent`, each a root object (inactive)
// in bonus-index order: a junkyard, a fairground with its tin-flap gallery, a
// forest camp, a warehouse, a western street, a beach, a snowy peak, a
// laboratory, temple ruins and an archery meadow. Each has a podium for its
// boss and, where the boss does not crush a set piece, what the player scores
// on: flaps ("bonus2"), signs ("bonus3") or archery butts ("bonusarcher").
std::vector<GameObject*> BuildBonusEnvironments(PlateKindsKit& kit, GameObject* parent);

}  // namespace rr
