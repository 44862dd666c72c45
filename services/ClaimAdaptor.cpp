#include "services/ClaimAdaptor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "services/AdaptorNotInitialized.h"
#include "services/ZRVManager.h"

namespace Zorvad {

void ClaimAdaptor::CheckInit() const {
    if (!isInit_) throw AdaptorNotInitialized();
}

void ClaimAdaptor::Save() const {
    Map section;
    section.Set(std::string("index"), index_);
    section.Set(std::string("isTaken"), isTaken_);
    section.Set(std::string("count"), count_);
    ZRVManager::Store().Save(KEY, section);
}

void ClaimAdaptor::init(std::vector<RewardedType> rewardedType) {
    const Map section = ZRVManager::Store().Load(KEY);
    index_ = section.GetInt(std::string("index"));
    count_ = section.GetInt(std::string("count"));
    std::optional<BoolArray> taken = section.GetBoolArray(std::string("isTaken"));
    rewardedType_ = std::move(rewardedType);
    isTaken_ = taken ? std::move(*taken) : BoolArray{};
    // Kept marks stay where they were; new positions are not taken.
    isTaken_.resize(rewardedType_.size(), false);
    Save();
    isInit_ = true;
}

RewardedType ClaimAdaptor::GetClaim(int score, int maxScore) {
    CheckInit();
    if (rewardedType_.empty()) return RewardedType::None;
    const int last = static_cast<int>(rewardedType_.size()) - 1;
    int chosen = -1;
    for (size_t i = 0; i < isTaken_.size(); ++i) {
        if (!isTaken_[i]) continue;
        if (count_ <= 0) {
            // Offer the taken one once more; the count is saved with the next save.
            count_ = 1;
            chosen = static_cast<int>(i);
            break;
        }
        isTaken_[i] = false;
        count_ = 0;
    }
    if (chosen < 0) {
        // A list shorter than the one the position was stored for.
        chosen = std::clamp(index_, 0, last);
        index_ = std::min(chosen + 1, last);
        Save();
    }
    if (maxScore >= 1) {
        const float share = static_cast<float>(score) / static_cast<float>(maxScore) * 100.0f;
        // Clamped so that a score far above the maximum still converts safely.
        const int p = static_cast<int>(std::ceil(std::clamp(share, -1000.0f, 1000.0f)));
        if (p >= 80)
            chosen = 0;
        else if (p >= 70)
            chosen = chosen == last ? std::max(last - 1, 0) : chosen;
        else if (p <= 20)
            chosen = last;
    }
    return rewardedType_[static_cast<size_t>(chosen)];
}

void ClaimAdaptor::TakeClaim(RewardedType type) {
    CheckInit();
    for (size_t i = 0; i < isTaken_.size(); ++i) isTaken_[i] = rewardedType_[i] == type;
    count_ = 0;
    Save();
}

}  // namespace Zorvad
