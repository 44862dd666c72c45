#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rr {

class PlateKindsKit;

// The parking theme's barrel stacks, one template per variant: a group
// (tagged "barrelTargetParent") on a slab of the lot whose direct children are
// oil drums held still until the first hit, each breakable on a hard knock
// and worth its `point` once broken. Returns the template names in variant order.
std::vector<std::string> RegisterBarrelTemplates(const std::shared_ptr<PlateKindsKit>& kit);

}  // namespace rr
