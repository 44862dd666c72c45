/*
 * Checks RemoteConfig's typed reads, each of which takes a key and the default to fall back on.
 * Values arrive through LoadFile, LoadText or SetValue, and the tests then compare the reads with
 * what a LogCapture recorded meanwhile. A value of the wrong type costs that one read a warning,
 * while an unusable file costs one error and empties the whole config. The last two tests switch
 * on deliberate read failures, which surface as exceptions instead of defaults.
 */
#include "platform/services/RemoteConfig.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/RemoteConfigError.h"
#include "platform/storage/Files.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

TEST(RemoteConfig, WithoutAFileEveryReadIsItsDefault) {
    LogCapture log;
    RemoteConfig rc;
    EXPECT_EQ(rc.GetInt("InterAdTime", 30), 30);
    EXPECT_EQ(rc.GetFloat("rtB1", 1.0f), 1.0f);
    EXPECT_TRUE(rc.GetBool("canBuyGunFromShop", true));
    EXPECT_EQ(rc.GetString("remoteLevelOrder", "0,1,2"), "0,1,2");
    // An absent key is normal, so falling back to the default must not log anything.
    EXPECT_TRUE(log.lines().empty());
}

TEST(RemoteConfig, ReadsEachTypeFromAFile) {
    TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "rc.json", R"({
        "InterAdTime": 45, "rtB3": 0.5, "rtB4": 2, "nameTake": false,
        "remoteOrder": "3,1,2", "big": -2147483648
    })"));
    RemoteConfig rc;
    ASSERT_TRUE(rc.LoadFile(dir / "rc.json"));
    EXPECT_EQ(rc.GetInt("InterAdTime", 30), 45);
    // 0.5 has an exact binary form, so comparing floats with plain equality is sound here.
    EXPECT_EQ(rc.GetFloat("rtB3", 1.0f), 0.5f);
    EXPECT_EQ(rc.GetFloat("rtB4", 1.0f), 2.0f) << "a whole number is a fine float";
    EXPECT_FALSE(rc.GetBool("nameTake", true));
    EXPECT_EQ(rc.GetString("remoteOrder", ""), "3,1,2");
    // This is the lowest value an int can hold, so the range check has to include its lower end.
    EXPECT_EQ(rc.GetInt("big", 0), -2147483648);
    EXPECT_EQ(rc.GetInt("missing", 7), 7);
}

TEST(RemoteConfig, AValueOfTheWrongTypeReadsAsTheDefaultWithAWarning) {
    RemoteConfig rc;
    // The numbers are picked to pass the parser and fail the conversion: 3000000000 is above the
    // int limit of 2147483647, and 1e300 fits a double but not a float, which ends near 3.4e38.
    ASSERT_TRUE(rc.LoadText(R"({"i": "12", "f": "0.5", "b": 1, "s": 3, "frac": 2.5,
                               "huge": 3000000000, "list": [1], "null": null,
                               "floatHuge": 1e300})"));
    struct Case {
        const char* what;
        std::function<bool()> readsDefault;
    };
    // Each default differs from what a lenient conversion would give, so a silent conversion
    // cannot pass as a default. For example, "b" holds 1 and is read with false, and "i" holds
    // "12" and is read with -1.
    const Case cases[] = {
        {"text as int", [&] { return rc.GetInt("i", -1) == -1; }},
        {"text as float", [&] { return rc.GetFloat("f", -1) == -1; }},
        {"number as bool", [&] { return rc.GetBool("b", false) == false; }},
        {"number as text", [&] { return rc.GetString("s", "d") == "d"; }},
        {"fraction as int", [&] { return rc.GetInt("frac", -1) == -1; }},
        {"beyond int", [&] { return rc.GetInt("huge", -1) == -1; }},
        {"list as int", [&] { return rc.GetInt("list", -1) == -1; }},
        {"null as bool", [&] { return rc.GetBool("null", true) == true; }},
        {"beyond float", [&] { return rc.GetFloat("floatHuge", -1) == -1; }},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the counts below at exactly one read's worth of
        // messages.
        LogCapture log;
        EXPECT_TRUE(c.readsDefault()) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.what;
    }
}

TEST(RemoteConfig, ABadFileLeavesEveryReadAtItsDefaultWithOneError) {
    TempFolder dir;
    std::string binary(512, '\0');
    // Since 37 is odd, the 512 steps run through all 256 byte values twice, zero and non-ASCII
    // bytes included.
    for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 37 + 11);
    // "a list" and "a number" are valid JSON but not objects, and "trailing junk" starts with a
    // complete object, so parsing a good prefix is not enough. The 100000 open brackets would
    // exhaust the stack of a parser that recurses once per level.
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nullopt: no file at all
    } cases[] = {
        {"truncated", std::string(R"({"InterAdTime": 45, "rtB1": 0.)")},
        {"binary", binary},
        {"empty", std::string()},
        {"a list", std::string("[1, 2, 3]")},
        {"a number", std::string("42")},
        {"trailing junk", std::string(R"({"InterAdTime": 45} {"x": 1})")},
        {"deeply nested", std::string(100000, '[')},
        {"missing", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto file = dir / (std::string(c.name) + ".json");
        // The "empty" case holds an empty string, not nullopt, so it does write a file, one of
        // zero bytes.
        if (c.bytes) {
            ASSERT_TRUE(WriteFileAtomically(file, *c.bytes));
        }
        RemoteConfig rc;
        rc.SetValue("InterAdTime", 99);  // an earlier load does not linger either
        LogCapture log;
        EXPECT_FALSE(rc.LoadFile(file)) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
        EXPECT_EQ(rc.GetInt("InterAdTime", 30), 30) << c.name;
        EXPECT_EQ(rc.GetString("remoteOrder", "d"), "d") << c.name;
        // The value set before the load is gone too: a failed load clears the config instead of
        // leaving it as it was.
        EXPECT_EQ(rc.size(), 0u) << c.name;
    }
}

TEST(RemoteConfig, FailingReadsThrowFromTheChosenRead) {
    RemoteConfig rc;
    rc.SetValue("a", 1);
    rc.SetValue("b", 2);
    // Reads are counted from 1, so "a" and "b" still succeed and the third read is the first to
    // throw.
    rc.FailFromRead(3);
    EXPECT_EQ(rc.GetInt("a", 0), 1);
    EXPECT_EQ(rc.GetInt("b", 0), 2);
    EXPECT_THROW(rc.GetInt("a", 0), RemoteConfigError);
    EXPECT_THROW(rc.GetString("b", ""), RemoteConfigError);
    // "c" and "d" were never set, yet they throw as well: the failure comes before any fallback to
    // the default.
    EXPECT_THROW(rc.GetBool("c", false), RemoteConfigError);
    EXPECT_THROW(rc.GetFloat("d", 0), RemoteConfigError);
    rc.StopFailing();
    EXPECT_EQ(rc.GetInt("a", 0), 1);
    rc.FailAllReads();
    try {
        rc.GetInt("InterAdTime", 30);
        ADD_FAILURE() << "the read did not throw";
    } catch (const RemoteConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("InterAdTime"), std::string::npos);
    }
    // Throwing reads count too: two good ones, four that throw, one after StopFailing and one
    // under FailAllReads make 8.
    EXPECT_EQ(rc.reads(), 8);
}

// What the game does with its remote reads: a failure skips the rest of the
// hook and the fields not yet read keep their defaults.
TEST(RemoteConfig, AGuardedHookKeepsTheDefaultsAfterTheFailingRead) {
    RemoteConfig rc;
    rc.SetValue("CrateToShop", 1);
    rc.SetValue("GunCameraPositionLeftRight", 1);
    rc.SetValue("showInterBeforeGiveGunLevel", true);
    // The second read throws before its result is assigned, so camera stays 0 and the read of
    // inter is never reached, although both keys hold other values.
    rc.FailFromRead(2);
    int crate = 0, camera = 0;
    bool inter = false;
    LogCapture log;
    try {
        crate = rc.GetInt("CrateToShop", 0);
        camera = rc.GetInt("GunCameraPositionLeftRight", 0);
        inter = rc.GetBool("showInterBeforeGiveGunLevel", false);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
    EXPECT_EQ(crate, 1);
    EXPECT_EQ(camera, 0);
    EXPECT_FALSE(inter);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace rr
