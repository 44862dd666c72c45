// What the game reads from its settings, its remote configuration and its
// data folder, damaged or strange, as a launch meets it: each bad value costs
// itself alone, nothing hangs, and the level is played.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/StoredSettings.h"

namespace rr::e2e {
namespace {

constexpr double kRunWallSeconds = 400;

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Empties the folder first, so that settings stored by an earlier run cannot mix with the bad
// values, and creates it so that a test can write its files there before the launch.
std::filesystem::path Folder(const std::string& name) {
    const auto path = GameProcess::RunsRoot() / "e2e" / "BadInput" / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

TEST(BadInput, OutOfRangeStoredAndRemoteValuesFallBackOneWarningEach) {
    const auto base = Folder("values");
    const auto remote = base / "remote.json";
    // The temporary stream closes at the end of this statement, so the whole file is written
    // before the game starts.
    std::ofstream(remote) << R"({"NormalClaimTimer": 3e38, "theme1Rt": 2147483647,
                                 "InterAdTime": -5})";
    GameProcess game(base / "run", base / "data", {"--autoplay",      "1",
                                                   "--seed",          "4",
                                                   "--remote-config", remote.string(),
                                                   "--set-pref",      "theme1Index=-126",
                                                   "--set-pref",      "level=99999999999",
                                                   "--set-pref",      "dollar=2147483000",
                                                   "--set-pref",      "bonusI=-4",
                                                   "--set-pref",      "claimedGun=-3",
                                                   "--set-pref",      "0=1",
                                                   "--set-pref",      "1=1"});
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    ASSERT_EQ(game.Wait(kRunWallSeconds), 0) << game.Describe();
    // Position 0 means the output opens with level 1, so the unusable stored level did not choose
    // what is played.
    EXPECT_EQ(game.Stdout().find("level 1 (classic): "), 0u) << game.Stdout();
    const std::string err = game.Stderr();
    // Exactly one mention per key: none would mean the bad value passed silently, two that the
    // warning is repeated. The quotes belong to the search, so a longer name containing the key
    // does not count.
    for (const char* key : {"\"theme1Index\"", "\"dollar\"", "\"bonusI\"", "\"NormalClaimTimer\"",
                            "\"theme1Rt\"", "\"InterAdTime\""})
        EXPECT_EQ(Occurrences(err, key), 1) << key << "\n" << err;
    EXPECT_EQ(Occurrences(err, "level=99999999999 is outside"), 1) << err;
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
    const auto stored = ReadStoredSettings(game.DataDir());
    ASSERT_TRUE(stored);
    // 99999999999 less 23 times 2^32 (98784247808) leaves 1215752191, which is what a cut to 32
    // bits would store.
    EXPECT_NE(stored->at("level"), "1215752191") << "never the number cut to an int";
}

TEST(BadInput, AFifoAndADeviceWhereFilesShouldBeNeitherHangNorFillMemory) {
    const auto base = Folder("files");
    const auto data = base / "data";
    std::filesystem::create_directories(data);
    // Opening a FIFO for reading normally blocks until a writer opens it, and this test provides
    // none, so a plain read of this name would stall the launch. /dev/zero below is the opposite
    // case: a read that never reaches an end.
    ASSERT_EQ(::mkfifo((data / "zorvad").c_str(), 0644), 0);
    GameProcess game(base / "run", data,
                     {"--autoplay", "1", "--seed", "5", "--remote-config", "/dev/zero"});
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    ASSERT_EQ(game.Wait(kRunWallSeconds), 0) << game.Describe();
    EXPECT_EQ(game.Stdout().find("level 1 (classic): "), 0u) << game.Stdout();
    const std::string err = game.Stderr();
    EXPECT_EQ(Occurrences(err, "/dev/zero is not a regular file"), 1) << err;
    EXPECT_GE(Occurrences(err, "zorvad is not a regular file"), 1) << err;
    EXPECT_LE(Occurrences(err, "[error] zorvad store"), 2) << "said once, not at every save\n"
                                                           << err;
    // The pipe must still be there: the game may not replace it with a store of its own.
    EXPECT_EQ(std::filesystem::status(data / "zorvad").type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace rr::e2e
