/*
 * Checks the limits RemoteConfig puts on values by key: number ranges from the RemoteKeys table,
 * and length and character rules for texts. Two parameterized suites set one value, read it three
 * times and expect either the value or the default, with a single warning naming the key when it
 * was refused. The remaining tests check the table against its own lookup, file paths that are not
 * regular files, and damaged texts inside an otherwise good file.
 */
#include "platform/services/RemoteKeys.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/RemoteConfig.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

// One number case. def and expected are doubles for int keys too, which loses nothing because a
// double holds every 32-bit int exactly; isFloat picks the getter and the cast.
struct RemoteCase {
    const char* name;
    const char* key;
    nlohmann::json value;
    bool isFloat;
    double def;
    double expected;
};

class RemoteRange : public testing::TestWithParam<RemoteCase> {};

TEST_P(RemoteRange, AValueOutsideItsRangeKeepsTheDefaultWithOneWarningNamingTheKey) {
    const RemoteCase& c = GetParam();
    RemoteConfig remote;
    remote.SetValue(c.key, c.value);
    LogCapture log;
    // Reading three times shows that the warning is given once per key and not once per read.
    for (int read = 0; read < 3; ++read) {
        if (c.isFloat)
            EXPECT_FLOAT_EQ(remote.GetFloat(c.key, static_cast<float>(c.def)),
                            static_cast<float>(c.expected));
        else
            EXPECT_EQ(remote.GetInt(c.key, static_cast<int>(c.def)), static_cast<int>(c.expected));
    }
    // Only warnings that quote the key are counted, so a message that fails to name it does not
    // satisfy the test.
    int warnings = 0;
    for (const auto& line : log.lines())
        if (line.level == LogLevel::Warning &&
            line.text.find(std::string("\"") + c.key + "\"") != std::string::npos)
            ++warnings;
    // A refusal shows as the default coming back for a different value. "rtB2" set to 0 with
    // default 1 expects 1, so one warning; "NormalClaimTimer" set to 3 expects 3, so none.
    EXPECT_EQ(warnings, c.expected == c.def && c.value != c.def ? 1 : 0);
}

// Several refused values would pass a plain type check, so it is the range that stops them: 3e38
// still fits a float, and 2147483647 and -2147483647 fit an int. The last case is the counterpart,
// where a key without a range keeps even -99. "theme10Rt" also covers a two-digit number in a key,
// where the lookup test below only puts in one digit.
INSTANTIATE_TEST_SUITE_P(
    Remote, RemoteRange,
    testing::Values(
        // A player without ads would wait on the end screen for ever.
        RemoteCase{"HugeClaimTimer", "NormalClaimTimer", 3e38, true, 1, 1},
        RemoteCase{"NegativeClaimTimer", "NormalClaimTimer", -2, true, 1, 1},
        RemoteCase{"ClaimTimerKept", "NormalClaimTimer", 3, true, 1, 3},
        // The rivals add their difficulty step to it.
        RemoteCase{"ExtremeRating", "theme1Rt", 2147483647, false, -1, -1},
        RemoteCase{"ExtremeNegativeRating", "theme10Rt", -2147483647, false, -1, -1},
        RemoteCase{"RatingOutsideTheTableKept", "theme4Rt", 7, false, -1, 7},
        RemoteCase{"NegativeOfferCount", "offerLevelCount", -5, false, 2, 2},
        RemoteCase{"ZeroBossLimit", "bossLimit3", 0, false, 1500, 1500},
        RemoteCase{"BossLimitKept", "bossLimit10", 900, false, 1500, 900},
        RemoteCase{"ZeroBossTick", "rtB2", 0, true, 1, 1},
        RemoteCase{"NegativeInterstitialGap", "InterAdTime", -30, false, 30, 30},
        RemoteCase{"NegativePathDelay", "NextDurationPath", -1, false, 1, 1},
        RemoteCase{"HugeFirstInterstitialLevel", "AfterThisLevelShowInter", 2000000000, false, 3,
                   3},
        // A give way without a button would leave the player at the open crate.
        RemoteCase{"UnknownGiveWay", "GunGiveWay", 7, false, 1, 1},
        RemoteCase{"NegativeGiveWay", "GunGiveWay", -1, false, 1, 1},
        RemoteCase{"GiveWayKept", "GunGiveWay", 2, false, 1, 2},
        RemoteCase{"KeyOutsideTheTableIsOnlyTyped", "someKey", -99, false, 0, -99}),
    [](const testing::TestParamInfo<RemoteCase>& info) { return std::string(info.param.name); });

TEST(RemoteKeys, EveryPatternIsFoundAsItself) {
    for (const RemoteKeyRange& r : RemoteKeyRanges()) {
        std::string key(r.pattern);
        // A '#' in a pattern stands where real keys have a number, so it is swapped for a digit to
        // get a key that can be looked up. Patterns without one are looked up as they are.
        if (auto hash = key.find('#'); hash != std::string::npos) key.replace(hash, 1, "7");
        ASSERT_NE(FindRemoteKeyRange(key), nullptr) << key;
        // Getting the same pattern back shows that no other entry catches this key first. The
        // assertion above ends the test on null, so the dereference is reached only with an entry
        // found.
        EXPECT_EQ(FindRemoteKeyRange(key)->pattern, r.pattern);
        // With min above max no number could be in range, and the key would be stuck at its
        // default.
        EXPECT_LE(r.min, r.max) << key;
    }
}

TEST(RemoteKeys, AFifoOrADeviceAsTheFileLeavesEveryDefaultWithOneError) {
    TempFolder dir;
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never
    // reaches its end. LoadFile therefore has to look at the kind of file before reading, or this
    // test would hang.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    for (const auto& file : {dir / "pipe", std::filesystem::path("/dev/zero")}) {
        RemoteConfig remote;
        LogCapture log;
        EXPECT_FALSE(remote.LoadFile(file));
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file")) << file;
        EXPECT_EQ(remote.GetInt("InterAdTime", 30), 30);
    }
}

// One text case. value is a std::string because a C string would end at the zero byte that one
// case carries.
struct RemoteTextCase {
    const char* name;
    const char* key;
    std::string value;
    bool kept;
};

class RemoteText : public testing::TestWithParam<RemoteTextCase> {};

TEST_P(RemoteText, ATextThatIsNoneOfTheGamesKeepsTheDefaultWithOneWarningNamingTheKey) {
    const RemoteTextCase& c = GetParam();
    RemoteConfig remote;
    remote.SetValue(c.key, c.value);
    LogCapture log;
    for (int read = 0; read < 3; ++read)
        EXPECT_EQ(remote.GetString(c.key, "0,1,2"), c.kept ? c.value : "0,1,2");
    int warnings = 0;
    // Each comparison yields a bool, which adds 1 for a warning that quotes the key and 0 for any
    // other line.
    for (const auto& line : log.lines())
        warnings += line.level == LogLevel::Warning &&
                    line.text.find(std::string("\"") + c.key + "\"") != std::string::npos;
    EXPECT_EQ(warnings, c.kept ? 0 : 1);
}

// The length cases sit on both sides of each limit: 256 characters pass and 257 fail for
// "remoteLevelOrder", 1024 pass and 1025 fail for a key with no rule of its own. Tab, carriage
// return and newline are allowed, other control characters are not. The NUL case passes its length
// of 5 explicitly and splits the literal, because "\02" would be read as one octal escape.
// "\xE2\x82" is a three-byte UTF-8 sequence lacking its last byte.
INSTANTIATE_TEST_SUITE_P(
    Remote, RemoteText,
    testing::Values(
        RemoteTextCase{"ThemeOrderKept", "remoteLevelOrder", "9,8,7,6,5,4,3,2,1,0", true},
        RemoteTextCase{"LongestThemeOrder", "remoteLevelOrder", std::string(256, '1'), true},
        RemoteTextCase{"ThemeOrderTooLong", "remoteLevelOrder", std::string(257, '1'), false},
        RemoteTextCase{"GunOrderTooLong", "remoteOrder", std::string(100000, '1'), false},
        RemoteTextCase{"SpacingKept", "remoteOrder", "0,\t1,\r\n2", true},
        RemoteTextCase{"GunOrderWithABell", "remoteOrder", "0,1\a,2", false},
        RemoteTextCase{"GunOrderWithANul", "remoteOrder",
                       std::string("0,1\0"
                                   "2",
                                   5),
                       false},
        RemoteTextCase{"BrokenUtf8", "remoteLevelOrder", "0,1,\xE2\x82", false},
        RemoteTextCase{"OtherKeyWithinTheGeneralCap", "someToken", std::string(1024, 'x'), true},
        RemoteTextCase{"OtherKeyPastTheGeneralCap", "someToken", std::string(1025, 'x'), false},
        RemoteTextCase{"OtherKeyWithAnEscape", "someToken", "tok\x1B[0m", false}),
    [](const testing::TestParamInfo<RemoteTextCase>& info) {
        return std::string(info.param.name);
    });

// A byte that is not UTF-8 costs the text holding it, not the whole file.
TEST(RemoteText, ABrokenTextInTheFileCostsThatTextAlone) {
    RemoteConfig remote;
    // The capture starts before the load, so it sees warnings from loading as well as from
    // reading.
    LogCapture log;
    ASSERT_TRUE(
        remote.LoadText("{\"remoteOrder\": \"0,1\xFF,2\", \"remoteLevelOrder\": \"3,2,1\", "
                        "\"InterAdTime\": 45}"));
    EXPECT_EQ(remote.GetString("remoteOrder", "0,1,2"), "0,1,2");
    EXPECT_EQ(remote.GetString("remoteLevelOrder", "0,1,2"), "3,2,1");
    EXPECT_EQ(remote.GetInt("InterAdTime", 30), 45);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not UTF-8"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"remoteOrder\""));
    // A file whose only text is all bad bytes loads and that text keeps its default.
    ASSERT_TRUE(remote.LoadText("{\"remoteOrder\": \"\xff\xfe\"}"));
    EXPECT_EQ(remote.GetString("remoteOrder", "d"), "d");
    // Neither load may log an error, since a bad text is a matter for a warning as long as the
    // file itself parses.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The file as a whole: text escapes that spell control characters are caught too.
TEST(RemoteText, EscapedControlCharactersInTheFileAreRefused) {
    RemoteConfig remote;
    // In a raw string the escape reaches the JSON parser as six plain characters, and the zero
    // byte exists only after parsing. Checking the bytes of the file would miss it, so the decoded
    // text must be checked.
    ASSERT_TRUE(remote.LoadText(R"({"remoteLevelOrder": "0,1\u0000,2", "ShowPathScene": true})"));
    // Capturing from here on shows that the refusal is reported at the read, not at the load.
    LogCapture log;
    EXPECT_EQ(remote.GetString("remoteLevelOrder", "0,1,2"), "0,1,2");
    EXPECT_TRUE(remote.GetBool("ShowPathScene", false)) << "the other values are kept";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "remoteLevelOrder"));
}

}  // namespace
}  // namespace rr
