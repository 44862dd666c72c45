#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/bonus/BonusLook.h"
#include "game/bonus/BossState.h"
#include "platform/anim/SceneEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Boss;
class GameObject;
class ParticleSystem;
class Rigidbody;
class Transform;
class WorldText;

// Builds and tears down the bonus level of every tenth level: environment,
// set piece, boss, and the player's bonus points with their floating labels.
// The ten bonus levels are played in a cycle that moves on only when a boss
// is beaten, so a lost boss is met again.
class BonusLevelManager : public Component, public Singleton<BonusLevelManager> {
  public:
    static constexpr int kBossCount = 10;
    static constexpr const char* kBonusIndexKey = "bonusI";
    // Built-in limits of the ten bosses, kept when the remote value is missing or unusable.
    static constexpr std::array<int, kBossCount> kDefaultBossLimits{500, 600, 1500, 350, 1200,
                                                                    650, 500, 350,  500, 1500};
    // The normal crosshair distance, and the longer one of the bonus levels 1 and 5.
    static constexpr float kNormalCrossHairDistance = 5.647f;
    static constexpr float kFarCrossHairDistance = 10.0f;

    // One row of the bonus cycle.
    struct Row {
        int environment;
        bool natureFog;
        int setPiece;  // index in bonusLvlObjects, -1 for none
        BossState action;
    };
    static const std::array<Row, kBossCount>& Rows();

    int bonusIndex = 0;  // stored as "bonusI"
    std::vector<GameObject*> enviroments;
    // Sky and ambient of each environment, by environment index (may be shorter).
    std::vector<BonusLook> enviromentLooks;
    GameObject* bonusEnvironment = nullptr;
    std::vector<std::string> bonusLvlObjects;  // set-piece templates
    GameObject* currentBonusLvl = nullptr;
    std::vector<GameObject*> allBoses;  // each carries a Boss, in limit-key order
    GameObject* currentBoss = nullptr;
    int currentBossLimit = 0;
    std::array<int, kBossCount> bossLimit = kDefaultBossLimits;  // "bossLimit1" ... "bossLimit10"
    int totalPointEarnedInBonus = 0;
    std::vector<Transform*> bonusPointTexts;  // the floating labels, each with a WorldText
    ParticleSystem* bonusMoneyParticle = nullptr;
    Transform* cameraPivotForBonus = nullptr;  // carries a RotationConstraint
    Color natureFogColor{0.6f, 0.75f, 0.85f, 1};
    bool xl = false;
    // Raised when a boss level ends, after the winner is known: the cup
    // gallery and the path map can listen here.
    SceneEvent playerBeatBoss;
    SceneEvent playerLostToBoss;
    // The scores the last boss level ended with (the boss's are reset at once).
    int endedPlayerPoints = 0;
    int endedBossPoints = 0;

    static void DeclareOperations(OperationTable<BonusLevelManager>& ops);

    void OnCreate() override;

    void StartBonusLevel(int inc);
    void OpenBossInBonus(int val, BossState state);
    void SetCameraForBonus();
    void ActiveBonusObjects();
    void ShowPoint(const Transform& pos, int point, float fontSize);
    void IncreaseBonusIndex();
    void DeleteBonusLvl();
    void PlayBonusMoneyParticleAt(const Vec3& pos);
    void ResetBonusLevel() {}

    // The active boss's script, or null.
    Boss* CurrentBossScript() const;
    // Whether the player can still score anything in the running bonus level:
    // an unbroken pickup of the set piece, or a flap, sign or archery piece of
    // the environment, which score on every hit.
    bool PlayerCanStillScore() const;
    // The boss level just ended; `won` when the player beat the boss.
    void BossLevelEnded(bool won);
    // The environment count the cycle wraps at (ten without a scene list).
    int EnvironmentCount() const;
    int currentPointTextIndex() const { return currentPointTextIndex_; }

  private:
    void ReadBossLimits();
    void ReadStoredBonusIndex();
    void ApplyEnvironmentLook(int environment);
    void RestoreThemeLook();
    void SetCrossHairDistance(float distance);

    int currentPointTextIndex_ = 0;
    std::vector<Ref<Rigidbody>> setPieceBodies_;
    bool setPieceAwake_ = false;
};

}  // namespace rr
