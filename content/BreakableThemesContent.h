#pragma once

namespace rr {

class GameManager;
class Scene;
class SoundLibrary;
class TargetsManager;

// Scene content of the bottles, logs and farm themes: the shelves, log
// holders and farm groups on every stand, the bottle, log and farm-object
// templates (handed to the targets manager's builders), the variant counts
// of those theme positions. Call once the stands (the player's and the
// opponents') are built.
void BuildBreakableThemesContent(Scene& scene, GameManager& game, TargetsManager& targets,
                                 const SoundLibrary* sounds);

}  // namespace rr
