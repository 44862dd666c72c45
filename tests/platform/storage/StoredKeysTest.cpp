/*
 * Tests the limits that stored values are held to when they are read back. Each parameterised case
 * writes one value through a SettingsStore, closes it and reopens the same file under a
 * LogCapture. It then expects either the value itself or the caller's default with a single
 * warning, while a second, healthy key stays as it was. The last test calls the key pattern
 * matching and the table lookup directly, without a store.
 */
#include "platform/storage/StoredKeys.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

// One stored int: stored is written under key, then read with def as the default and compared with
// expected. The name becomes part of the test name.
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
    // Capturing starts before the store is reopened, so a warning given while opening would be
    // counted as well.
    LogCapture log;
    SettingsStore s(dir / "settings.db");
    EXPECT_EQ(s.GetInt(c.key, c.def), c.expected);
    // The second read must give the same answer without adding a second warning.
    EXPECT_EQ(s.GetInt(c.key, c.def), c.expected);
    // Derived from the case and not listed in it: a value that did not come back as stored was
    // outside its range. This works as long as no out-of-range case stores a value equal to its
    // own default.
    const bool outside = c.expected != c.stored;
    int warnings = 0;
    for (const auto& line : log.lines())
        if (line.level == LogLevel::Warning && line.text.find(c.key) != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, outside ? 1 : 0) << "one warning naming the key, and only when outside";
    EXPECT_EQ(s.GetInt("theme2Index"), 4);
}

// The cases pair a value just inside a limit with others beyond it: kMaxStoredLevel is kept,
// INT_MAX reads as 0. The wallet may go below zero, so -40 is kept while INT_MIN is not. The sound
// case has a default of 1, which shows that the caller's default comes back and not a plain 0. A
// key outside the table keeps whatever was stored, here -77.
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

// Joins times copies of piece; zero or a negative count gives an empty string.
std::string Repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// A stored name and whether it must come back unchanged; when kept is false the reader gets the
// default instead.
struct StoredTextCase {
    const char* name;
    std::string stored;
    bool kept;
};

class StoredName : public testing::TestWithParam<StoredTextCase> {};

// The name is shown on the board and the boss HUD: a damaged one reads as no name.
TEST_P(StoredName, ATextThatIsNoNameReadsAsTheDefaultWithOneWarning) {
    const StoredTextCase& c = GetParam();
    TempFolder dir;
    {
        SettingsStore s(dir / "settings.db");
        s.SetString("name", c.stored);
        s.SetInt("level", 7);
        ASSERT_TRUE(s.Save());
    }
    LogCapture log;
    SettingsStore s(dir / "settings.db");
    const std::string expected = c.kept ? c.stored : "YOU";
    EXPECT_EQ(s.GetString("name", "YOU"), expected);
    EXPECT_EQ(s.GetString("name", "YOU"), expected);
    // The key is searched for with its quotes, so a line that merely contains the word name does
    // not count. Each comparison adds 0 or 1.
    int warnings = 0;
    for (const auto& line : log.lines())
        warnings +=
            line.level == LogLevel::Warning && line.text.find("\"name\"") != std::string::npos;
    EXPECT_EQ(warnings, c.kept ? 0 : 1);
    EXPECT_EQ(s.GetInt("level"), 7) << "the rest of the progress stays";
}

// The limit is 32 characters, not bytes: 33 letters are refused, but 32 accented letters of two
// bytes each, 64 bytes in all, are kept. The refused texts are either invalid UTF-8, such as a
// lead byte with nothing after it, an overlong form or a surrogate, or contain control characters.
// The "A\xFF" literal is split from "CE" because the compiler would otherwise read those letters
// as more hex digits. The NUL case needs its explicit length to keep the E.
INSTANTIATE_TEST_SUITE_P(Settings, StoredName,
                         testing::Values(StoredTextCase{"PlainName", "ACE", true},
                                         StoredTextCase{"AccentedName", "Zo\xC3\xAB", true},
                                         StoredTextCase{"LongestName", std::string(32, 'A'), true},
                                         StoredTextCase{"TooLong", std::string(33, 'A'), false},
                                         StoredTextCase{"LongInCharactersNotBytes",
                                                        Repeat("\xC3\xA9", 32), true},
                                         StoredTextCase{"CutSequence", "AC\xC3", false},
                                         StoredTextCase{"StrayByte",
                                                        "A\xFF"
                                                        "CE",
                                                        false},
                                         StoredTextCase{"Overlong", "\xC0\xAF", false},
                                         StoredTextCase{"Surrogate", "\xED\xA0\x80", false},
                                         StoredTextCase{"Newline", "AC\nE", false},
                                         StoredTextCase{"Nul", std::string("AC\0E", 4), false},
                                         StoredTextCase{"Escape", "\x1B[31mACE", false},
                                         StoredTextCase{"C1Control", "A\xC2\x85", false}),
                         [](const testing::TestParamInfo<StoredTextCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(StoredKeys, PatternsStandForNumbersOnly) {
    // The # stands for one or more digits, so "10" fits as well as "1", while nothing at all or a
    // letter does not.
    EXPECT_TRUE(MatchesKeyPattern("theme#Index", "theme10Index"));
    EXPECT_FALSE(MatchesKeyPattern("theme#Index", "themeIndex"));
    EXPECT_FALSE(MatchesKeyPattern("theme#Index", "themeXIndex"));
    // The whole key has to match; a fitting start with extra text behind it is refused.
    EXPECT_FALSE(MatchesKeyPattern("theme#Index", "theme1Indexes"));
    EXPECT_TRUE(MatchesKeyPattern("#", "121"));
    EXPECT_FALSE(MatchesKeyPattern("#", ""));
    EXPECT_FALSE(MatchesKeyPattern("cup#", "cup"));
    // Every key of the table is found as itself, and "theme" is not a theme index.
    EXPECT_EQ(FindStoredKeyRange("theme")->pattern, "theme");
    // The range comes back with the pattern from the table, not with the key that was asked for.
    EXPECT_EQ(FindStoredKeyRange("theme3Index")->pattern, "theme#Index");
    // A name is text, so it has no entry among the ranges, and the lookup answers with nullptr.
    EXPECT_EQ(FindStoredKeyRange("name"), nullptr);
}

}  // namespace
}  // namespace rr
