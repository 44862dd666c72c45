#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rr {

class PlateKindsKit;

// The plates theme's wheels, one template per variant, variant i turning its
// wheel with movement i (0 spins forwards, 1 backwards, 2 swings back and
// forth): a group (tagged "plateTarget") with a post and a wheel whose clay
// plates each carry their points and break apart when hit. Returns the
// template names in variant order.
std::vector<std::string> RegisterPlateTemplates(const std::shared_ptr<PlateKindsKit>& kit);

}  // namespace rr
