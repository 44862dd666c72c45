#pragma once

namespace rr {

class GunManager;
class Scene;
class SoundLibrary;

// The shooting pieces of the game scene: the projectile templates and the
// pool they come from, a far catcher that takes back projectiles that miss
// everything, how the loose bullets follow the finger, and the revolver's and
// pump shotgun's moving parts bound to their guns' scene events. Call once the
// guns are built, before the scene loads.
void BuildShootingContent(Scene& scene, GunManager& guns, const SoundLibrary* sounds);

}  // namespace rr
