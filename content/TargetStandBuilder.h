#pragma once
#include <array>
#include <string>

#include "content/TargetDesign.h"

#include "platform/core/Math.h"

namespace rr {

class GameManager;
class GameObject;
class SceneKit;
class Target;
class TargetsManager;

// Builds the target stands: the player's three (one per stage) and, for the
// race's content, an opponent's stand where it wants one. Every stand carries
// one variant holder per theme kind at children 0 ... 9 and the bottle popup
// at child 10; the classic variant is complete (board, ring sets, trim), the
// others hold the empty anchors their themes fill. The player's stands also
// carry the obstacles and the colliders; the opponents' are only watched,
// never shot, so that a stray aim at a neighbouring lane never fires.
class TargetStandBuilder {
  public:
    explicit TargetStandBuilder(SceneKit& kit) : kit_(kit) {}

    // Builds the player's stands, lists them in `game.targets` and first in
    // `targets.allTargets` (the first stand's obstacles set the obstacle
    // cycle), and sets the classic theme's number of ring sets. Call it before
    // the opponents' stands join `allTargets`.
    std::array<GameObject*, 3> Build(GameManager& game, TargetsManager& targets);

    // An opponent's stand with its foot at `foot` (world); the caller lists it.
    GameObject* OpponentStand(GameObject* parent, const std::string& name, const Vec3& foot);

    // One stand with its foot at `foot` (world).
    GameObject* Stand(GameObject* parent, const std::string& name, const Vec3& foot, bool player);

  private:
    struct Shared {
        GameObject* ringPopup = nullptr;
        GameObject* ringFx = nullptr;
    };

    void Classic(GameObject* variant, GameObject* stand, const Shared& shared, bool player);
    void Rings(GameObject* holder, const design::targets::RingSet& set, GameObject* stand,
               const Shared& shared, bool player);
    void EmptyVariants(Target& target);
    void Frame(GameObject* stand);
    void Backboard(GameObject* stand);
    void Obstacles(Target& target, GameObject* stand, bool player);
    void Effects(Target& target, GameObject* stand, Shared& shared);
    GameObject* Popup(const std::string& name, GameObject* stand, const Color& color);

    SceneKit& kit_;
};

}  // namespace rr
