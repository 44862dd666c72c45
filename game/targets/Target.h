#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class ParticleSystem;

// A target stand: one variant of content per theme kind, a score popup, an
// obstacle holder and impact effects. It shows the current theme's variant,
// moves it in one of a few patterns and puts an obstacle in front of it by
// level. Raising and lowering the stand is the targets manager's work;
// `isDown` makes both happen once per raise.
class Target : public Component {
  public:
    // Movement tweens of the shown variant carry this id; the obstacles' own
    // loops carry the text id "5".
    static constexpr int kMoveTweenId = 99;
    static constexpr const char* kMoveTweenText = "99";
    static constexpr const char* kObstacleTweenId = "5";
    // Levels from here on mix still targets in and share one level code.
    static constexpr int kLateLevel = 15;

    GameObject* plusScore = nullptr;     // the stand's popup, a world text
    GameObject* targetParent = nullptr;  // the stand lowered when the popup ends
    GameObject* obstacle = nullptr;      // holder of the obstacles; slides aside after a hit
    ParticleSystem* exp = nullptr;       // metal impact
    ParticleSystem* woodenImpact = nullptr;
    std::vector<GameObject*> targets;  // variant of theme kind k at index k
    GameObject* currentThemeTarget = nullptr;
    std::vector<GameObject*> obstacles;  // at most one is shown
    float moveTime = 1.5f;
    bool isDown = true;

    static void DeclareOperations(OperationTable<Target>& ops);

    void OnCreate() override;
    void OnStart() override;

    void ChangeTargetTheme();
    void ResetCurrentTarget();
    void DecideObstaclesViaLevel();
    void SetMovementPatern();
    void SetRandomObstacle();
    void MovementPattern0();
    void MovementPattern1();
    void MovementPattern2();
    void MovementPattern3();
    void MovementPattern4();
    void FarmMovementPattern();
    void ScaleDownObstacles();
    // A miss on the board (or, in the farm and cell themes, the end of the
    // shot): popup, feedback, points, then the stand goes down.
    void plusScoreAnim();
    void SetScore();
    void PlayMetalImpactAt(GameObject* bullet);
    void PlayWoodenImpactAt(GameObject* bullet);

    // The level code of DecideObstaclesViaLevel: (level + 1) mod 5, or 99
    // from the late levels on.
    static int LevelCode(int currentLevel);
    const Vec3& firstPosition() const { return firstPosition_; }

  private:
    static int ThemeKind();
    static int CurrentLevel();
    static bool IsSprayLevel();
    Transform& FarmHolder(int child) const;

    Vec3 firstPosition_{0, 0, 0};
};

}  // namespace rr
