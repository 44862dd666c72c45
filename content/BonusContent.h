#pragma once

namespace rr {

class Engine;
class GameObject;
class SoundLibrary;

// The boss levels' scene on `managers` (the object carrying the
// BonusLevelManager): the ten environments, the five set-piece templates,
// the ten bosses, the floating point labels, the money burst, the camera
// pivot and the boss HUD. Needs the screens built (BuildScreens).
void BuildBonusContent(Engine& engine, GameObject& managers, const SoundLibrary* sounds);

}  // namespace rr
