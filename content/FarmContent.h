#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rr {

class PlateKindsKit;
class TargetsManager;

// The farm theme's content. On every stand's farm variant: the farm group
// (tagged "breakableFarmObjs") with its fence, hay bales and gantries, and the
// three moving holders with their anchors. The templates: a pumpkin, a milk
// can and a watermelon ("brekableFarmObj"), each a trigger that a shot passes
// through, breaking it on the way.
void BuildFarmGroups(PlateKindsKit& kit, TargetsManager& targets);
// Registers the farm objects; returns their names: pumpkin, milk can, watermelon.
std::vector<std::string> RegisterFarmTemplates(const std::shared_ptr<PlateKindsKit>& kit);

}  // namespace rr
