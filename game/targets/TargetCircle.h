#pragma once
#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class ParticleSystem;

// One score ring of the classic target: a sprite that gives `point` when a
// projectile touches it, flashes green, pops "+point" and then lowers its stand.
class TargetCircle : public Component {
  public:
    int point = 0;
    GameObject* plusScore = nullptr;     // the ring's popup, a world text
    GameObject* targetParent = nullptr;  // the stand lowered when the popup ends
    ParticleSystem* exp = nullptr;       // played at the ring on a hit

    static void DeclareOperations(OperationTable<TargetCircle>& ops);

    // The ring was hit: plays its feedback, schedules the stand's lowering and
    // returns the points for the player.
    int GetPointFromTarget();
    void SetScore();
    void ResetTargetCircle();
};

}  // namespace rr
