#pragma once
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "services/RewardedType.h"
#include "services/Value.h"

namespace Zorvad {

// The ledger of unlockable items: per kind, one owned flag per item, plus
// the positions and quotas that pick which locked item to offer next. Kept in
// section "UNLOCK" of the store; every change is saved at once.
class UnlockAdaptor : public rr::Component {
  public:
    static constexpr std::string_view KEY = "UNLOCK";
    // Probes one walk makes before it gives up.
    static constexpr int kWalkProbes = 20;

    // A suggestion: the kind and the item (-1 when none was found).
    struct Suggestion {
        RewardedType type = RewardedType::None;
        int item = -1;
    };

    // Loads the ledger and sizes each kind of `items` to its count, keeping
    // the flags it had. `ask` is the per-cycle quota of each kind in `order`
    // and must be as long (a ContentError otherwise). Must run before the
    // other operations except GetItem.
    void init(std::map<RewardedType, int> items, std::vector<RewardedType> order,
              std::vector<int> ask);
    bool isInit() const { return isInit_; }

    // Whether the item is owned; false for an item past the kind's size.
    bool GetItem(RewardedType type, int item) const;
    // The kind's flags, or nothing for a kind not in the ledger.
    std::optional<BoolArray> GetAllItems(RewardedType type) const;
    // Marks an item owned; `isSmart` also remembers the kind for the next
    // suggestion. -1, a kind not in the ledger or an item past its size
    // changes nothing.
    void UnlockItem(RewardedType type, int item, bool isSmart);
    // The next locked item of one kind from its remembered position, or -1.
    int GetNextLockedItem(RewardedType type);
    // A suggestion across kinds: the kind just unlocked first, then `order`
    // within the quotas.
    Suggestion GetNextLockedItem();

    // The stored state, for tools and tests.
    const std::map<RewardedType, int>& askCount() const { return askCount_; }
    const std::map<RewardedType, int>& askIndex() const { return askIndex_; }
    const std::map<RewardedType, BoolArray>& unlocked() const { return unlocked_; }
    RewardedType lastUnlocked() const { return lastUnlocked_; }

  private:
    void CheckInit() const;
    void Load();
    void Save() const;
    // The walk without its own save; -1 when nothing was found.
    int Walk(RewardedType type);

    std::map<RewardedType, int> items_;
    std::vector<RewardedType> order_;
    std::vector<int> ask_;
    std::map<RewardedType, int> askCount_;
    std::map<RewardedType, int> askIndex_;
    std::map<RewardedType, BoolArray> unlocked_;
    RewardedType lastUnlocked_ = RewardedType::None;
    bool isInit_ = false;
};

}  // namespace Zorvad
