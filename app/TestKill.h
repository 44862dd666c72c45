#pragma once
#include "app/KillPoint.h"

namespace rr {

class Engine;
class Trace;

// --test-kill-at: the game kills itself with SIGKILL, as a phone's system
// would, at a chosen frame or trace line, so that tests of what survives a
// kill never race a game running far faster than real time.
class TestKill {
  public:
    TestKill(Engine& engine, KillPoint point);
    ~TestKill();
    TestKill(const TestKill&) = delete;
    TestKill& operator=(const TestKill&) = delete;

  private:
    [[noreturn]] static void Die();

    Engine& engine_;
    KillPoint point_;
    Trace* trace_ = nullptr;
    int listener_ = 0;
    int system_ = 0;
    int seen_ = 0;
};

}  // namespace rr
