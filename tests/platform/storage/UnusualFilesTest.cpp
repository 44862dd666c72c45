// What is at a file's place is not always a file the game wrote: FIFOs,
// devices, huge files, files it may not open, leftovers of a cut-short save.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

TEST(UnusualFiles, AFifoIsNotReadAndNothingHangs) {
    TempFolder dir;
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    std::string error;
    EXPECT_FALSE(ReadWholeFile(dir / "pipe", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST(UnusualFiles, AnEndlessDeviceIsNotRead) {
    TempFolder dir;
    // Reached through a symlink, so the check has to look at the target. Reading /dev/zero never
    // comes to an end.
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    std::string error;
    EXPECT_FALSE(ReadWholeFile(dir / "zero", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST(UnusualFiles, AFileOverItsLimitIsNotRead) {
    TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "big", std::string(4096, 'x')));
    std::string error;
    // The limit is inclusive: 4096 bytes are refused at 4095 and read in full at 4096.
    EXPECT_FALSE(ReadWholeFile(dir / "big", &error, 4095));
    EXPECT_NE(error.find("4096 bytes"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(dir / "big", &error, 4096)->size(), 4096u);
}

TEST(UnusualFiles, LeftoversOfACutShortSaveAreRemovedAndNothingElse) {
    TempFolder dir;
    // A leftover is a dot, the file's own name, ".tmp" and exactly six more characters. The first
    // two names fit; the others have no suffix, one character too many or another file's name, or
    // are ordinary files.
    for (const char* name : {".zorvad.tmpAb12Cd", ".zorvad.tmpXXXXXX", "zorvad", ".zorvad.tmp",
                             ".zorvad.tmpAb12Cd7", ".other.tmpAb12Cd", "settings.db"})
        ASSERT_TRUE(WriteFileAtomically(dir / name, "x"));
    EXPECT_EQ(RemoveLeftoverTemporaries(dir / "zorvad"), 2);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        left.push_back(e.path().filename().string());
    // A directory is listed in no particular order, so sort before comparing. The dot sorts ahead
    // of the letters.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".other.tmpAb12Cd", ".zorvad.tmp",
                                              ".zorvad.tmpAb12Cd7", "settings.db", "zorvad"}));
}

// What a settings.db that cannot be opened must not cost: the file itself.
struct CannotOpen {
    // The name ends up in the test name; make puts something at the database path that the store
    // cannot open as a file.
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

class SettingsThatCannotBeOpened : public testing::TestWithParam<CannotOpen> {};

TEST_P(SettingsThatCannotBeOpened, AreLeftWhereTheyAreWithOneClearLine) {
    TempFolder dir;
    const auto db = dir / "settings.db";
    GetParam().make(db);
    LogCapture log;
    {
        // The scope makes the store close before the log is counted, so a message from closing
        // would be seen too.
        SettingsStore s(db);
        EXPECT_FALSE(s.durable());
        EXPECT_TRUE(s.movedAside().empty());
        s.SetInt("level", 3);
        EXPECT_FALSE(s.Save());
    }
    // The failed Save() adds no second error to the one from opening.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be opened"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    int kept = 0;
    // Files moved aside are recognised by "damaged" in their names; each match adds 1.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        kept += e.path().filename().string().find("damaged") != std::string::npos;
    EXPECT_EQ(kept, 0) << "nothing moved aside";
    EXPECT_TRUE(std::filesystem::exists(db));
}

// All three exist at the path without being regular files, which sets them apart from a damaged
// database: there is no content worth moving aside.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsThatCannotBeOpened,
    testing::Values(
        CannotOpen{"AFolder",
                   [](const std::filesystem::path& p) { std::filesystem::create_directories(p); }},
        CannotOpen{"AFifo", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0644); }},
        CannotOpen{"ADevice",
                   [](const std::filesystem::path& p) {
                       std::filesystem::create_symlink("/dev/zero", p);
                   }}),
    [](const testing::TestParamInfo<CannotOpen>& info) { return std::string(info.param.name); });

// Runs `body` in a child process as an unprivileged user; true when it
// returned true. Permissions mean nothing to root, and tests may run as root.
bool AsNobody(const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first, since after setuid the process no longer has the right to
        // do it. If either call fails the child exits with 2, which the parent reports as false.
        // The child leaves through _exit so that it does not run the test program's own exit
        // handlers.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that crashed or was killed counts as false, the same as a body that returned false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(UnusualFiles, ASettingsFileWithoutPermissionIsKeptAndItsProgressToo) {
    TempFolder dir;
    const auto db = dir / "settings.db";
    {
        SettingsStore s(db);
        s.SetInt("level", 12);
        ASSERT_TRUE(s.Save());
    }
    const auto bytes = ReadWholeFile(db);
    // The temp folder is private to its owner at first. Opening it to everyone leaves the file's
    // own mode as the one obstacle, and would also let the child rename the file if the store
    // tried to.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(db.c_str(), 0600), 0);
    EXPECT_TRUE(AsNobody([&] {
        LogCapture log;
        SettingsStore s(db);
        // The checks are folded into one bool because a failed expectation in the child would not
        // reach the parent's test result.
        return !s.durable() && s.movedAside().empty() &&
               log.Contains(LogLevel::Error, "cannot be opened") &&
               log.Count(LogLevel::Warning) == 0;
    }));
    // Back as its owner, the progress is all there.
    EXPECT_TRUE(ReadWholeFile(db) == bytes);
    SettingsStore s(db);
    EXPECT_EQ(s.GetInt("level"), 12);
}

TEST(UnusualFiles, AnEmptySettingsFileIsMovedAsideWithAWarning) {
    TempFolder dir;
    const auto db = dir / "settings.db";
    // SQLite itself accepts a zero-length file as a new database, so the warning has to come from
    // the store noticing the size.
    ASSERT_TRUE(WriteFileAtomically(db, ""));
    LogCapture log;
    SettingsStore s(db);
    EXPECT_TRUE(s.durable());
    EXPECT_FALSE(s.movedAside().empty());
    EXPECT_TRUE(std::filesystem::exists(s.movedAside()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the file is empty"));
}

// A full disk: saves fail until space comes back. Said once, retried, and
// said again when it works. RLIMIT_FSIZE makes the writes fail as ENOSPC
// would, in a child so that the limit stays there.
TEST(UnusualFiles, AFullDiskIsReportedOnceAndTheRecoveryToo) {
    TempFolder dir;
    const auto db = dir / "settings.db";
    const pid_t child = ::fork();
    // SIGXFSZ would by default kill a process that writes past its file size limit; ignored, it
    // lets the write fail with an error instead. Each step that can go wrong has its own exit
    // code, from 10 to 15, because the parent sees nothing else of the child.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        LogCapture log;
        SettingsStore s(db);
        s.SetString("pad", "x");
        // This save comes before the limit, so the database exists and the later failures are
        // about writing, not opening.
        if (!s.Save()) ::_exit(10);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard limit stays, which lets the process raise the
        // soft one again without special rights.
        const rlimit before = limit;
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        bool anySaved = false;
        for (int coin = 0; coin < 10; ++coin) {
            s.SetInt("dollar", coin);
            s.SetString("pad" + std::to_string(coin), std::string(8192, 'y'));
            anySaved |= s.Save();
        }
        if (anySaved) ::_exit(11);
        // Ten saves have failed by now, but the error must have been logged once.
        if (log.Count(LogLevel::Error) != 1) ::_exit(12);
        ::setrlimit(RLIMIT_FSIZE, &before);
        // Nothing was set since the last failure, so this save has to write the changes still
        // pending from all ten rounds.
        if (!s.Save()) ::_exit(13);
        if (!log.Contains(LogLevel::Info, "saved to")) ::_exit(14);
        if (log.Count(LogLevel::Error) != 1) ::_exit(15);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the step numbers in the test";
    // The child left through _exit without destroying its store, so what is read here was put on
    // disk by its Save().
    SettingsStore s(db);
    EXPECT_EQ(s.GetInt("dollar"), 9) << "the retried save has every change";
}

}  // namespace
}  // namespace rr
