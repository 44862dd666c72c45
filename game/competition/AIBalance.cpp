/*
 * Works out how many points a rival earns for one stage. The theme kind picks a list of point
 * values, the rating picks a range of indexes into it, and a draw inside that range picks the
 * value. Two themes hold a pair of lists and choose between them by the player's rate of fire.
 * Nothing is stored here; a draw moves on the generator the caller passes in.
 */
#include "game/competition/AIBalance.h"

#include <algorithm>
#include <span>

#include "game/targets/ArcheryGroup.h"
#include "platform/core/Random.h"

namespace rr {

namespace {
constexpr int kThemeKinds = 10;
constexpr int kRatings = 5;
constexpr int kUnratedPoints = 10;
// Above this the player's gun counts as slow, and the opponents score less in
// the logs theme.
constexpr float kSlowGunRateOfFire = 0.3f;

struct IndexRange {
    int lo, hi;  // inclusive
};
using Ranges = IndexRange[kRatings];

// One entry per rating 0-4. Rating 3 in the classic theme gives {1, 2}, so the draw is between 75
// and 150.
constexpr Ranges kClassicRanges = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};
constexpr Ranges kBottleRanges = {{0, 1}, {1, 2}, {2, 3}, {3, 5}, {5, 5}};
constexpr Ranges kLogRanges = {{0, 0}, {0, 1}, {1, 1}, {2, 2}, {3, 3}};
constexpr Ranges kFarmRanges = {{0, 1}, {1, 1}, {1, 2}, {2, 3}, {3, 3}};
constexpr Ranges kFiveRanges = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 4}};

constexpr int kClassic[] = {50, 75, 150};
constexpr int kBottles[] = {10, 20, 30, 50, 60, 70, 80};
constexpr int kLogsSlowGun[] = {10, 20, 30, 40};
constexpr int kLogsFastGun[] = {80, 90, 100, 120};
constexpr int kFarm[] = {0, 50, 100, 150};
constexpr int kCity[] = {50, 70, 100, 120, 150};
constexpr int kGarage[] = {100, 120, 130, 150, 180};
constexpr int kCell[] = {20, 30, 60, 100, 180};
constexpr int kParking[] = {40, 50, 70, 100, 150};
constexpr int kArcherySlowGun[] = {90, 100, 110, 120};
constexpr int kArcheryFastGun[] = {350, 380, 450, 550};
constexpr int kPlates[] = {140, 160, 180, 220, 240};

// The + 1 turns the inclusive top into the exclusive bound Range takes, and equal ends use up no
// random number. The clamp lets a short list share kFiveRanges: archery at rating 3 draws 3 or 4,
// and both end at index 3, which is 120 in the slow-gun list.
int Pick(std::span<const int> values, const IndexRange& range, Random& random) {
    const int index = range.lo == range.hi ? range.lo : random.Range(range.lo, range.hi + 1);
    return values[static_cast<size_t>(std::min(index, static_cast<int>(values.size()) - 1))];
}
}  // namespace

int AIBalancePoints(int themeKind, int rating, float playerRateOfFire, Random& random) {
    // The theme is tested first, so theme 12 with rating 7 gives 0, not 10.
    if (themeKind < 0 || themeKind >= kThemeKinds) return 0;
    if (rating < 0 || rating >= kRatings) return kUnratedPoints;
    // The test is strict: a rate of exactly 0.3 counts as fast.
    const bool slowGun = playerRateOfFire > kSlowGunRateOfFire;
    const auto r = static_cast<size_t>(rating);
    switch (themeKind) {
        case 0:
            return Pick(kClassic, kClassicRanges[r], random);
        case 1:
            return Pick(kBottles, kBottleRanges[r], random);
        case 2:
            return Pick(slowGun ? std::span<const int>(kLogsSlowGun) : kLogsFastGun, kLogRanges[r],
                        random);
        case 3:
            return Pick(kFarm, kFarmRanges[r], random);
        case 4:
            return Pick(kCity, kFiveRanges[r], random);
        case 5:
            return Pick(kGarage, kFiveRanges[r], random);
        case 6:
            return Pick(kCell, kFiveRanges[r], random);
        case 7:
            return Pick(kParking, kFiveRanges[r], random);
        case 8: {
            // A gun that wears an archery target down in small bites (the
            // fast-gun damage) takes many scoring hits to burst it: the
            // rivals race that score, whatever the logs theme calls slow.
            const bool bigBites = !(playerRateOfFire < ArcheryGroup::kFastGunRate);
            return Pick(bigBites ? std::span<const int>(kArcherySlowGun) : kArcheryFastGun,
                        kFiveRanges[r], random);
        }
        default:
            return Pick(kPlates, kFiveRanges[r], random);
    }
}

}  // namespace rr
