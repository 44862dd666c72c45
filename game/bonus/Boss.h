#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/bonus/BossState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Animator;
class Destruction;
class GameObject;
struct Sprite;

// The rival of a bonus level. Once shooting starts it scores on a fixed
// repeating tick: a crusher breaks the set piece's boss-side objects one at a
// time and takes their points, a house or shooter boss takes a random amount.
// Every tick reports to the boss HUD, which ends the level at the limit.
class Boss : public Component {
  public:
    static constexpr int kIntervalCount = 10;
    static constexpr float kDefaultInterval = 1.0f;
    // The facing of a boss at rest, degrees about y.
    static constexpr float kRestYaw = 197.0f;
    // The boss-side objects of a set piece, and the objects a house boss gathers.
    static constexpr const char* kCrushTag = "Pickup2";
    static constexpr const char* kHouseTag = "bonus22";
    // What a house or shooter tick may score.
    static constexpr std::array<int, 5> kTickPoints{0, 10, 15, 20, 50};

    Animator* self = nullptr;
    BossState currentState = BossState::CRUSHER;
    bool bossInAction = false;
    int bossPoint = 0;
    int limit = 0;
    std::string bossName;
    std::shared_ptr<Sprite> bossImg, bigBossImg;
    // Seconds between scoring ticks, by bonus index ("rtB1" ... "rtB10").
    std::array<float, kIntervalCount> rtB{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    static void DeclareOperations(OperationTable<Boss>& ops);

    void OnCreate() override;

    void BossAction();
    void Crush();
    void House();
    void Shoot();
    float decidetime() const;
    void CrushTrigger();
    void HouseTrigger();
    void ShootTrigger();
    void InitBoss(BossState state);
    void ResetBoss();
    void DisposeBoss();

    // The objects the crusher may still break (gone ones skipped).
    int CrushableLeft() const;

  private:
    void ReadIntervals();
    void StartTicks(const char* trigger);
    void RandomTick();

    // Breaking destroys an object later: held weakly, gone ones are skipped.
    std::vector<Ref<Destruction>> crusherObjs_;
    std::vector<Ref<GameObject>> houseObjs_;
};

}  // namespace rr
