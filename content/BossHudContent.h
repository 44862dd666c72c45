#pragma once

namespace rr {

class GameObject;
class Scene;

// The boss HUD on the screen canvas (the boss's picture and name against the
// player's, two bars filling towards the boss's limit, both scores), placed
// under the end screens, and the two final scores on the complete screen.
// Needs the screens built (BuildScreens).
void BuildBossHud(Scene& scene, GameObject& managers);

}  // namespace rr
