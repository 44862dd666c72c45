#pragma once
#include <vector>

namespace rr {

class GameObject;
class PlateKindsKit;
class TargetsManager;

// The metal plate groups: the garage stand's visual variants, one group per
// variant under each stand's garage holder (stand c(5) c(1)), three levels
// below the stand. Each stand gets one running-sum popup shared by its
// groups. Only the player's stands get plate colliders; the opponents' are
// watched, never shot. Sets the garage position's variant count.
void BuildMetalContent(PlateKindsKit& kit, TargetsManager& targets,
                       const std::vector<GameObject*>& playerStands);

}  // namespace rr
