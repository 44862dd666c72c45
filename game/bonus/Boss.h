#pragma once
#include <array>
#include <memory>
#include <string>

#include "game/bonus/BossState.h"
#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Animator;
struct Sprite;

// The rival of a bonus level; scores on its own repeating timer.
class Boss : public Component {
  public:
    Animator* self = nullptr;
    BossState currentState = BossState::CRUSHER;
    bool bossInAction = false;
    int bossPoint = 0;
    int limit = 0;
    std::string bossName;
    std::shared_ptr<Sprite> bossImg, bigBossImg;
    std::array<float, 10> rtB{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    static void DeclareOperations(OperationTable<Boss>& ops);

    void OnCreate() override;

    void BossAction();
    void ResetBoss();
    void DisposeBoss();
};

}  // namespace rr
