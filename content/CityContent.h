#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rr {

class GameManager;
class PlateKindsKit;
class Scene;
class SoundLibrary;
class TargetsManager;

// The street props the city stand throws, in the spawner's template order;
// each copy carries its body, its points and its own clean-up.
std::vector<std::string> RegisterCityTemplates(const std::shared_ptr<PlateKindsKit>& kit);

// Scene content of the city and cell themes: the city's thrown props and the
// street corner on every stand's city variant, the cell's hanging objects and
// the cell with its swinging ropes on every stand's cell variant, the
// templates handed to the targets manager's builders and the city's variant
// count. Call once every stand, the player's and the
// opponents', is listed in `targets.allTargets`.
void BuildCityContent(Scene& scene, GameManager& game, TargetsManager& targets,
                      const SoundLibrary* sounds);

}  // namespace rr
