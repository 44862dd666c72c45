#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "services/RewardedType.h"
#include "services/Value.h"

namespace Zorvad {

// Picks which reward offer to make next from an ordered list (3x, 4x, 5x):
// one step up the list per offer, the offer the player took repeated once,
// and the player's result on the level overriding the choice. Kept in
// section "CLAIM" of the store.
class ClaimAdaptor : public rr::Component {
  public:
    static constexpr std::string_view KEY = "CLAIM";

    // Loads the stored state and fixes the offer list; must run first.
    void init(std::vector<RewardedType> rewardedType);
    bool isInit() const { return isInit_; }

    // The offer to make now. `maxScore` of 0 or less means no result; else a
    // strong result (80% and up) gets the first offer and a weak one (20% and
    // below) the last. None when the list is empty.
    RewardedType GetClaim(int score, int maxScore);
    RewardedType GetClaim() { return GetClaim(0, 0); }
    // The player took an offer of `type`.
    void TakeClaim(RewardedType type);

    int index() const { return index_; }
    int count() const { return count_; }
    const BoolArray& isTaken() const { return isTaken_; }
    const std::vector<RewardedType>& rewardedType() const { return rewardedType_; }

  private:
    void CheckInit() const;
    void Save() const;

    int index_ = 0;
    BoolArray isTaken_;
    int count_ = 0;
    std::vector<RewardedType> rewardedType_;
    bool isInit_ = false;
};

}  // namespace Zorvad
