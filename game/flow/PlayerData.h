#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

// The player's wallet: one whole-dollar balance, written through to the
// stored settings and flushed to disk on every change. Buyers check the
// balance themselves; the wallet accepts any change, below zero too, but
// stops at the ceiling the screens can show (kMaxStoredDollar, either sign).
class PlayerData : public Component, public Singleton<PlayerData> {
  public:
    static constexpr const char* kDollarKey = "dollar";

    int dollar = 0;

    static void DeclareOperations(OperationTable<PlayerData>& ops);

    void OnCreate() override;
    void OnStart() override;

    void IncreaseDollar(int amount);
    void DecreaseDollar(int amount);
    // Shows a part of a payout in the balance without storing it: the whole
    // balance is stored by the payout's last IncreaseDollar, together with the
    // level it completes, so a kill mid-payout neither pays twice nor loses.
    void IncreaseDollarShownOnly(int amount);

  private:
    void Change(int64_t delta, bool store);
};

}  // namespace rr
