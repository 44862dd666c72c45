#pragma once

namespace rr {

class Random;

// Points an opponent is credited with for one stage: the theme kind's list of
// values, an index drawn within the range the rating selects. A rating
// outside 0-4 gives 10 points, a theme kind outside 0-9 gives nothing. In the
// logs and archery themes the list depends on how fast the player's gun fires.
// An index past the end of a list (archery at ratings 3 and 4) takes the
// list's last value, so a higher rating is never easier than a lower one.
int AIBalancePoints(int themeKind, int rating, float playerRateOfFire, Random& random);

}  // namespace rr
