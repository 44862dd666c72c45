#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rr {

class GameManager;
class PlateKindsKit;
class TargetsManager;

// The objects that hang on the cell's ropes, in the cell builders' order;
// each breaks when a shot passes through it and keeps the points of the pass.
std::vector<std::string> RegisterCellTemplates(const std::shared_ptr<PlateKindsKit>& kit);

// The cell on every stand's cell variant (walls, bars, floor, the roof beam
// and the three swinging ropes the builders hang objects on; on the player's
// stands the back wall that ends the shot and pays what it broke), and the
// cell templates handed to the targets manager.
void BuildCellContent(const std::shared_ptr<PlateKindsKit>& kit, GameManager& game,
                      TargetsManager& targets);

}  // namespace rr
