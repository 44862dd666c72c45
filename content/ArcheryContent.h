#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rr {

class PlateKindsKit;
class TargetsManager;

// The archery theme's target groups, one template per variant, variant i
// moving its targets with movement i (0 ... 4): a group (tagged
// "archeryTarget") whose direct children are straw targets; each target's
// painted face is its scoring piece and its loose pieces fly when it bursts.
// Returns the template names in variant order.
std::vector<std::string> RegisterArcheryTemplates(const std::shared_ptr<PlateKindsKit>& kit);

// Turns every stand's archery holder (stand c(8) c(1)) so that the groups'
// x runs across the lane and their z away from the shooter, and sets it just
// in front of the stand's backboard.
void PlaceArcheryHolders(TargetsManager& targets);

}  // namespace rr
