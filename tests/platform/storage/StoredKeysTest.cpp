#include "platform/storage/StoredKeys.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

struct StoredCase {
    const char* name;
    const char* key;
    int stored;
    int def;
    int expected;
};

class StoredRange : public testing::TestWithParam<StoredCase> {};

// One flipped bit in the file must cost that value alone, never a launch.
TEST_P(StoredRange, ValueOutsideItsRangeReadsAsTheDefaultWithOneWarning) {
    const StoredCase& c = GetParam();
    TempFolder dir;
    {
        SettingsStore s(dir / "settings.db");
        s.SetInt(c.key, c.stored);
        s.SetInt("theme2Index", 4);  // the rest of the progress stays
        ASSERT_TRUE(s.Save());
    }
    LogCapture log;
    SettingsStore s(dir / "settings.db");
    EXPECT_EQ(s.GetInt(c.key, c.def), c.expected);
    EXPECT_EQ(s.GetInt(c.key, c.def), c.expected);
    const bool outside = c.expected != c.stored;
    int warnings = 0;
    for (const auto& line : log.lines())
        if (line.level == LogLevel::Warning && line.text.find(c.key) != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, outside ? 1 : 0) << "one warning naming the key, and only when outside";
    EXPECT_EQ(s.GetInt("theme2Index"), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StoredRange,
    testing::Values(StoredCase{"NegativeThemeIndex", "theme1Index", -126, 0, 0},
                    StoredCase{"LastThemeIndexKept", "theme10Index", 3, 0, 3},
                    StoredCase{"NegativeLevel", "level", -1, 0, 0},
                    StoredCase{"HugeLevel", "level", INT_MAX, 0, 0},
                    StoredCase{"LastShownLevelKept", "level", kMaxStoredLevel, 0, kMaxStoredLevel},
                    StoredCase{"NegativeTheme", "theme", -5, 0, 0},
                    StoredCase{"NegativeBonusIndex", "bonusI", -1, 0, 0},
                    StoredCase{"HugeBonusIndex", "bonusI", 1 << 20, 0, 0},
                    StoredCase{"NegativeGun", "claimedGun", -2, 0, 0},
                    StoredCase{"HugeSkin", "currentSkin12", 70000, 0, 0},
                    StoredCase{"WalletPastTheCeiling", "dollar", 2147483000, 0, 0},
                    StoredCase{"WalletBelowZeroKept", "dollar", -40, 0, -40},
        StoredCase{"WalletPastTheFloor", "dollar", INT_MIN, 0, 0},
                    StoredCase{"FullWalletKept", "dollar", kMaxStoredDollar, 0, kMaxStoredDollar},
                    StoredCase{"HintFlagNotZeroOrOne", "0", 5, 0, 0},
                    StoredCase{"SkinFlagKept", "121", 1, 0, 1},
                    StoredCase{"CupFlag", "cup3", -1, 0, 0},
                    StoredCase{"SoundKeepsItsOwnDefault", "sound", 9, 1, 1},
                    StoredCase{"ObstacleIndex", "currentObstacleIndex", -3, 0, 0},
                    StoredCase{"KeyOutsideTheTableIsNotHeld", "someOtherKey", -77, 0, -77}),
    [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST(StoredKeys, PatternsStandForNumbersOnly) {
    EXPECT_TRUE(MatchesKeyPattern("theme#Index", "theme10Index"));
    EXPECT_FALSE(MatchesKeyPattern("theme#Index", "themeIndex"));
    EXPECT_FALSE(MatchesKeyPattern("theme#Index", "themeXIndex"));
    EXPECT_FALSE(MatchesKeyPattern("theme#Index", "theme1Indexes"));
    EXPECT_TRUE(MatchesKeyPattern("#", "121"));
    EXPECT_FALSE(MatchesKeyPattern("#", ""));
    EXPECT_FALSE(MatchesKeyPattern("cup#", "cup"));
    // Every key of the table is found as itself, and "theme" is not a theme index.
    EXPECT_EQ(FindStoredKeyRange("theme")->pattern, "theme");
    EXPECT_EQ(FindStoredKeyRange("theme3Index")->pattern, "theme#Index");
    EXPECT_EQ(FindStoredKeyRange("name"), nullptr);
}

}  // namespace
}  // namespace rr
