#pragma once
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;

// Raises and lowers the target stands, fills a raised stand with the current
// theme's content and lays every stand down at the level reset. Lowering one
// of the player's stands moves the course on to the next stage.
class TargetsManager : public Component, public Singleton<TargetsManager> {
  public:
    // The player's stands stand at this world height and hide below -3.
    static constexpr float kPlayerStandY = -2.23f;
    static constexpr float kPlayerHiddenY = -32.23f;

    std::vector<GameObject*> allTargets;  // every stand, the player's and the opponents'
    std::array<int, 10> themeIndex{};     // "theme1Index" ... "theme10Index"
    std::array<int, 10> themeIndexLimit{};
    int currentObstacleIndex = 0;

    static void DeclareOperations(OperationTable<TargetsManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    void GetUpTarget(GameObject* stand);
    void GetDownTarget(GameObject* stand);
    void GetUpTargetAI(GameObject* stand);
    void GetDownTargetAI(GameObject* stand);
    void CloseAll();
    void ResetTargets();
    int GetObjectIndexRespectToTheme();
    void IncreaseNumbers();
    void IncreaseCurrentObstacleIndex();

    int inLevelIndexForTargets() const { return inLevelIndexForTargets_; }

  private:
    int inLevelIndexForTargets_ = 0;
};

}  // namespace rr
