#pragma once
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

// The player's wallet: one whole-dollar balance, written through to the
// stored settings and flushed to disk on every change. Buyers check the
// balance themselves; the wallet accepts any change.
class PlayerData : public Component, public Singleton<PlayerData> {
  public:
    static constexpr const char* kDollarKey = "dollar";

    int dollar = 0;

    static void DeclareOperations(OperationTable<PlayerData>& ops);

    void OnCreate() override;
    void OnStart() override;

    void IncreaseDollar(int amount);
    void DecreaseDollar(int amount);

  private:
    void Change(int delta);
};

}  // namespace rr
