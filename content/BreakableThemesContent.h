#pragma once

namespace rr {

class GameManager;
class Scene;
class SoundLibrary;
class TargetsManager;
class ThemeManager;

// Scene content of the bottles, logs and farm themes: the shelves, log
// holders and farm groups on every stand, the bottle, log and farm-object
// templates (handed to the targets manager's builders), the variant counts
// of those theme positions, and continuous fire for the logs, whose logs take
// many hits a stage. Call once the stands (the player's and the opponents')
// and the themes are built.
void BuildBreakableThemesContent(Scene& scene, GameManager& game, TargetsManager& targets,
                                 ThemeManager& themes, const SoundLibrary* sounds);

}  // namespace rr
