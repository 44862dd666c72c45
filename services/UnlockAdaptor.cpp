/*
 * Keeps which items of each rewarded kind are unlocked and picks the next locked one to offer.
 * `init` has to come first: it checks its lists, loads the stored section, fits it to the current
 * item counts and saves it, and methods that call CheckInit throw until then. Walk moves a stored
 * position round a kind's flags, and both GetNextLockedItem overloads save after using it. The
 * overload without a kind also rations its offers by quota.
 */
#include "services/UnlockAdaptor.h"

#include <fmt/format.h>

#include <string>

#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "services/AdaptorNotInitialized.h"
#include "services/ZRVManager.h"

namespace Zorvad {

namespace {

// Entries of a stored kind-keyed map whose value is a T; anything else in
// it (a text key, another kind of value) is not the ledger's and is skipped.
template <class T>
std::map<RewardedType, T> ReadKindMap(const Map& section, std::string_view key) {
    std::map<RewardedType, T> out;
    for (const MapEntry& e : section.GetMap(std::string(key))) {
        const auto* kind = std::get_if<RewardedType>(&e.key);
        const T* v = e.value.As<T>();
        if (kind && v) out[*kind] = *v;
    }
    return out;
}

template <class T>
Map WriteKindMap(const std::map<RewardedType, T>& m) {
    Map out;
    for (const auto& [kind, v] : m) out.Set(kind, Value(v));
    return out;
}

}  // namespace

void UnlockAdaptor::CheckInit() const {
    if (!isInit_) throw AdaptorNotInitialized();
}

void UnlockAdaptor::Load() {
    const Map section = ZRVManager::Store().Load(KEY);
    askCount_ = ReadKindMap<int32_t>(section, "askCount");
    askIndex_ = ReadKindMap<int32_t>(section, "askIndex");
    unlocked_ = ReadKindMap<BoolArray>(section, "unlocked");
    lastUnlocked_ = section.GetRewarded(std::string("lastUnlocked"));
}

void UnlockAdaptor::Save() const {
    Map section;
    section.Set(std::string("askCount"), WriteKindMap(askCount_));
    section.Set(std::string("askIndex"), WriteKindMap(askIndex_));
    section.Set(std::string("unlocked"), WriteKindMap(unlocked_));
    section.Set(std::string("lastUnlocked"), lastUnlocked_);
    ZRVManager::Store().Save(KEY, section);
}

void UnlockAdaptor::init(std::map<RewardedType, int> items, std::vector<RewardedType> order,
                         std::vector<int> ask) {
    // `order` and `ask` are parallel lists: ask[i] is the quota of order[i]. Both checks run
    // before any member is assigned, so a throw leaves the earlier state intact.
    if (order.size() != ask.size())
        throw rr::ContentError(fmt::format(
            "unlock ledger on \"{}\": {} kinds in the order but {} quotas",
            gameObject() ? gameObject()->name : std::string("?"), order.size(), ask.size()));
    for (const auto& [kind, count] : items)
        if (count < 0)
            throw rr::ContentError(
                fmt::format("unlock ledger: kind {} has {} items", RewardedTypeName(kind), count));
    items_ = std::move(items);
    order_ = std::move(order);
    ask_ = std::move(ask);
    // Loading precedes the loop, so stored progress is fitted to the new counts and only missing
    // entries get defaults.
    Load();
    for (const auto& [kind, count] : items_) {
        if (!askCount_.contains(kind)) {
            askCount_[kind] = 0;
            askIndex_[kind] = 0;
        }
        // A file that has a count but lost its position would never walk.
        askIndex_.try_emplace(kind, 0);
        const auto size = static_cast<size_t>(count);
        // Five stored flags and a count of 8 gain three locked ones; a count of 3 drops the last
        // two, and the Save below makes that lasting.
        auto flags = unlocked_.find(kind);
        if (flags == unlocked_.end())
            unlocked_[kind] = BoolArray(size, false);
        else if (flags->second.size() != size)
            flags->second.resize(size, false);  // kept flags stay, new ones are locked
    }
    Save();
    isInit_ = true;
}

// Does not throw before `init`. An unknown kind or an index out of range reads as locked.
bool UnlockAdaptor::GetItem(RewardedType type, int item) const {
    auto flags = unlocked_.find(type);
    if (flags == unlocked_.end() || item < 0) return false;
    const auto i = static_cast<size_t>(item);
    return i < flags->second.size() && flags->second[i];
}

// Returns a copy, so changing it unlocks nothing. An empty optional means an unknown kind, unlike
// an empty array, which is a kind with no items.
std::optional<BoolArray> UnlockAdaptor::GetAllItems(RewardedType type) const {
    CheckInit();
    auto flags = unlocked_.find(type);
    if (flags == unlocked_.end()) return std::nullopt;
    return flags->second;
}

void UnlockAdaptor::UnlockItem(RewardedType type, int item, bool isSmart) {
    CheckInit();
    auto flags = unlocked_.find(type);
    // -1 is what the GetNextLockedItem overloads give when they find nothing, so it is ignored
    // quietly, while other bad indexes are logged.
    if (item == -1 || flags == unlocked_.end()) return;
    if (item < 0 || static_cast<size_t>(item) >= flags->second.size()) {
        rr::Log::Errorf("unlock ledger: {} has no item {} (it has {}); nothing unlocked",
                        RewardedTypeName(type), item, flags->second.size());
        return;
    }
    flags->second[static_cast<size_t>(item)] = true;
    // Makes the next GetNextLockedItem without a kind try this kind first.
    if (isSmart) lastUnlocked_ = type;
    Save();
}

// Looks at no more than `kWalkProbes` flags, so -1 means none was found within that limit. Flags
// {false, true, true} with position 2 pass over item 2, wrap round to return item 0 and leave the
// position at 1. Saving is left to the caller.
int UnlockAdaptor::Walk(RewardedType type) {
    auto index = askIndex_.find(type);
    if (index == askIndex_.end()) return -1;
    auto flags = unlocked_.find(type);
    if (flags == unlocked_.end() || flags->second.empty()) return -1;
    const BoolArray& owned = flags->second;
    const int n = static_cast<int>(owned.size());
    // With five items, 7 becomes 2 and -1 becomes 4; the added `n` is needed because % keeps the
    // sign of a negative number.
    int p = ((index->second % n) + n) % n;  // a stored position may be out of range
    int found = -1;
    for (int probe = 0; probe < kWalkProbes; ++probe) {
        const int at = p;
        p = (p + 1) % n;
        if (!owned[static_cast<size_t>(at)]) {
            found = at;
            break;
        }
    }
    // Stored even when nothing was found, so the next walk goes on from where this one stopped.
    index->second = p;
    return found;
}

int UnlockAdaptor::GetNextLockedItem(RewardedType type) {
    CheckInit();
    if (!askIndex_.contains(type)) return -1;
    const int item = Walk(type);
    Save();
    return item;
}

UnlockAdaptor::Suggestion UnlockAdaptor::GetNextLockedItem() {
    CheckInit();
    std::optional<Suggestion> found;
    if (lastUnlocked_ != RewardedType::None) {
        // Follow up on the kind the player just unlocked.
        const int item = Walk(lastUnlocked_);
        if (item != -1) {
            // A follow-up counts towards the kind's quota, though it is offered even when that
            // quota is used up.
            askCount_[lastUnlocked_] += 1;
            found = Suggestion{lastUnlocked_, item};
        }
    }
    // The second pass exists for the case where quotas alone blocked the first. With quotas 2 and
    // 1 and enough locked items, the offers run first kind, first kind, second kind; then the
    // counts reset and the first kind comes up again.
    for (int pass = 0; pass < 2 && !found; ++pass) {
        for (size_t i = 0; i < order_.size() && !found; ++i) {
            const RewardedType kind = order_[i];
            auto c = askCount_.find(kind);
            const int count = c == askCount_.end() ? 0 : c->second;
            // Tested before Walk, so a kind that has used its quota keeps its position.
            if (count >= ask_[i]) continue;
            const int item = Walk(kind);
            if (item != -1) {
                askCount_[kind] = count + 1;
                found = Suggestion{kind, item};
            }
        }
        if (!found)
            for (RewardedType kind : order_) askCount_[kind] = 0;  // a new cycle
    }
    // Nothing to offer is reported as item -1, so callers must check the item and not just the
    // kind.
    if (!found) found = Suggestion{order_.empty() ? RewardedType::None : order_.back(), -1};
    // The follow-up is tried once, whether or not it found an item.
    lastUnlocked_ = RewardedType::None;
    Save();
    return *found;
}

}  // namespace Zorvad
