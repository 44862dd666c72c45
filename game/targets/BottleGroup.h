#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;

// A bottle arrangement on the bottles stand. The first hit sets every bottle
// free to fall; three seconds after the last hit the broken bottles score 10
// each, and a second later the stand goes down.
class BottleGroup : public Component {
  public:
    static constexpr const char* kGroupTag = "BottleGroup";
    static constexpr const char* kBottleTag = "Pickup";
    static constexpr int kPointsPerBottle = 10;
    static constexpr float kScoreDelay = 3.0f;

    std::vector<GameObject*> allBottlesInGroup;
    GameObject* plusScore = nullptr;     // the stand's bottle popup
    GameObject* targetParent = nullptr;  // the stand

    static void DeclareOperations(OperationTable<BottleGroup>& ops);

    void OnStart() override;

    void TriggerAfterShooting();
    void TriggerBottleGroupScore();
    void SetScore();
    int GetCrushedBottles() const;
    void ResetBottles();
};

}  // namespace rr
