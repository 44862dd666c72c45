#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rr {

class PlateKindsKit;
class TargetsManager;

// The logs theme's content. On every stand's log holder: the log group
// (tagged "woodenGroup") with its popup, sounds and the post the log rests
// on, two sawhorse rests, and the anchor logs are built at. The templates, one
// per variant: a log (tagged "Logs") carrying two painted wooden targets
// ("woodenTarget") that burst into pieces ("LogsCrushed") after enough hits.
void BuildLogHolders(PlateKindsKit& kit, TargetsManager& targets);
// Registers the logs; returns their names in variant order.
std::vector<std::string> RegisterLogTemplates(const std::shared_ptr<PlateKindsKit>& kit);

}  // namespace rr
