#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class Target;

// A wheel of plates on the plates theme's stand, made from a template when the
// stand rises. The wheel spins or swings from the group's start; every plate
// hit adds the plate's points to the stand's popup, and once as many hits as
// there are plates have landed the stage ends and the sum goes to the player.
// The level reset destroys the group. A copy on an opponent's stand takes
// no hits.
class PlateTargetGroup : public Component {
  public:
    static constexpr const char* kGroupTag = "plateTarget";
    static constexpr float kStageEndDelay = 0.4f;
    static constexpr Vec3 kPopupAt{0, 5.5f, 0};

    int animationIndex = 0;           // 0 spins forwards, 1 backwards, 2 swings; others stand still
    std::vector<GameObject*> plates;  // every plate below the group, collected at start
    int platesLeftIndex = 0;
    int sumOfPoints = 0;

    static void DeclareOperations(OperationTable<PlateTargetGroup>& ops);

    void OnStart() override;

    void AddAnimation();
    void AddPoints(int point);
    // One more plate hit (the argument is not used).
    void CheckPlates(int unused);
    // The delayed call after the last needed hit.
    void NextStageFromPlateTargets();
    void ResetPlateGroup();

    // The object the plates turn with: the first plate's parent.
    GameObject* wheel() const;

  private:
    Target& Stand() const;

    Ref<GameObject> wheel_;  // broken plates may be gone before the wheel
};

}  // namespace rr
