#pragma once

namespace rr {

class GameObject;
class PlateKindsKit;

// Boss `index` (0 to 9) built from primitives under `parent`: legs, body,
// head with its hat, arms and what it carries, an animator with its "Idle"
// breath and its "showoff" stamp, and the Boss with its name and pictures.
// It stands at rest facing aside; turned to 90 degrees it faces the player.
GameObject* BuildBoss(PlateKindsKit& kit, GameObject* parent, int index);

}  // namespace rr
