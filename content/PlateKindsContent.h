#pragma once
#include <string>
#include <vector>

namespace rr {

class GameManager;
class Scene;
class SoundLibrary;
class TargetsManager;

// The templates the parking, archery and plates builders make copies of, in
// variant order.
struct PlateKindTemplates {
    std::vector<std::string> barrels;
    std::vector<std::string> archeryTargets;
    std::vector<std::string> plateTargets;
};

// Scene content of the metal plates, barrel stacks, archery targets and plate
// wheels: the metal plate groups on every stand's garage variant, the holder
// poses the archery groups need, the templates (handed to the targets
// manager's builders) and the variant counts of those theme positions. Call
// once the stands are built.
PlateKindTemplates BuildPlateKindsContent(Scene& scene, GameManager& game, TargetsManager& targets,
                                          const SoundLibrary* sounds);

}  // namespace rr
