#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class ParticleSystem;

// A target stand: one variant of content per theme kind, a score popup, an
// obstacle holder and impact effects. Raising and lowering it is the targets
// manager's work; `isDown` makes both happen once per raise.
class Target : public Component {
  public:
    GameObject* plusScore = nullptr;
    GameObject* targetParent = nullptr;  // the stand lowered when the popup ends
    GameObject* obstacle = nullptr;
    ParticleSystem* exp = nullptr;
    ParticleSystem* woodenImpact = nullptr;
    std::vector<GameObject*> targets;  // variant of theme kind k at index k
    GameObject* currentThemeTarget = nullptr;
    std::vector<GameObject*> obstacles;
    float moveTime = 1.5f;
    bool isDown = true;

    static void DeclareOperations(OperationTable<Target>& ops);

    void OnCreate() override;
    void OnStart() override;

    void ChangeTargetTheme();
    void ResetCurrentTarget();
    void DecideObstaclesViaLevel();
    void ScaleDownObstacles();
    void plusScoreAnim();

  private:
    Vec3 firstPosition_{0, 0, 0};
};

}  // namespace rr
