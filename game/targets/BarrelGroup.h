#pragma once
#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Target;

// A stack of barrels on the parking theme's stand, made from a template when
// the stand rises. The first hit sets the barrels free; a second after each
// hit the broken barrels are counted and shown in the stand's popup, and a
// second after a count the stage ends with that count's points. The group
// removes itself half a second after the stage ends. A copy on an opponent's
// stand takes no hits.
class BarrelGroup : public Component {
  public:
    static constexpr const char* kGroupTag = "barrelTargetParent";
    static constexpr const char* kBarrelTag = "barrelTarget";
    // The impact schedules the count this long after a hit.
    static constexpr float kCountDelay = 1.0f;
    static constexpr float kStageEndDelay = 1.0f;
    static constexpr float kRemoveDelay = 0.5f;

    int sumOfPoints = 0;  // points of the broken barrels at the last count

    static void DeclareOperations(OperationTable<BarrelGroup>& ops);

    void OnStart() override;

    // Every barrel starts to fall; repeated hits change nothing.
    void ActivateAllBarrels();
    // The delayed call after a hit: counts the broken barrels.
    void CalculatePoints();
    void NextStageFromBarrel();
    void DestroyBarrels();

  private:
    Target& Stand() const;
};

}  // namespace rr
