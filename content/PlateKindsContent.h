#pragma once
#include <string>
#include <vector>

namespace rr {

class GameManager;
class Scene;
class SoundLibrary;
class TargetsManager;
class ThemeManager;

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
// manager's builders), the variant counts of those theme positions, and the
// spray mechanic of the themes whose stands take several hits a stage
// (garage, archery, plates). Call once the stands and themes are built.
PlateKindTemplates BuildPlateKindsContent(Scene& scene, GameManager& game, TargetsManager& targets,
                                          ThemeManager& themes, const SoundLibrary* sounds);

}  // namespace rr
