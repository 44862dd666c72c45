/*
 * Tests the settings store against real SQLite files: what it reads back, what reaches the disk
 * and when, and what it does with a file it cannot use. The persistence tests write through one
 * store, let its scope end and open a second at the same path, so that values come from the file
 * and not from memory. A damaged file is moved aside and replaced by a fresh one, while an
 * unreachable path leaves the store working in memory, with Save() failing until a later save can
 * open it. LogCapture shows that a lasting failure is logged once and not at each save.
 */
#include "platform/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

struct SettingsStoreTest : testing::Test {
    TempFolder dir;
    // Built from dir, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path db = dir / "settings.db";
};

TEST_F(SettingsStoreTest, EveryTypeRoundTripsAcrossReopening) {
    // The explicit length keeps the NUL and the b after it; without it the string would be just
    // "a".
    const std::string withNul("a\0b", 3);
    {
        SettingsStore s(db);
        ASSERT_TRUE(s.durable());
        s.SetInt("level", 41);
        s.SetInt("0", 1);
        s.SetInt("x121", -7);  // "121" is a skin flag, held to 0..1
        s.SetInt("min", std::numeric_limits<int>::min());
        s.SetInt("max", std::numeric_limits<int>::max());
        s.SetFloat("volume", 0.6f);
        s.SetFloat("tiny", 1e-30f);
        s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s.SetString("name", "Zoë 🎯");
        s.SetString("nul", withNul);
        s.SetString("", "empty key");
        s.SetString("blank", "");
        ASSERT_TRUE(s.Save());
    }
    SettingsStore s(db);
    EXPECT_EQ(s.GetInt("level"), 41);
    EXPECT_EQ(s.GetInt("0"), 1);
    EXPECT_EQ(s.GetInt("x121"), -7);
    EXPECT_EQ(s.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s.GetFloat("volume"), 0.6f);
    EXPECT_EQ(s.GetFloat("tiny"), 1e-30f);
    // NaN compares unequal to itself, hence isnan. The default of 1.0f makes a lost value fail the
    // check.
    EXPECT_TRUE(std::isnan(s.GetFloat("nan", 1.0f)));
    EXPECT_EQ(s.GetString("name"), "Zoë 🎯");
    EXPECT_EQ(s.GetString("nul"), withNul);
    EXPECT_EQ(s.GetString(""), "empty key");
    EXPECT_TRUE(s.HasKey("blank"));
    // A stored empty string is a value of its own and must not fall back to the default.
    EXPECT_EQ(s.GetString("blank", "default"), "");
    // Twelve different keys were set, and the empty key counts as one of them.
    EXPECT_EQ(s.size(), 12u);
}

TEST_F(SettingsStoreTest, MissingKeysAndOtherTypesReadAsTheDefault) {
    SettingsStore s(db);
    s.SetInt("dollar", 5);
    s.SetString("name", "Ada");
    EXPECT_EQ(s.GetInt("nothing", 3), 3);
    // The key exists but holds an int. The value is not converted to 5.0f; the caller's default
    // comes back instead.
    EXPECT_EQ(s.GetFloat("dollar", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("dollar", "none"), "none");
    EXPECT_EQ(s.GetInt("name", -1), -1);
    EXPECT_TRUE(s.HasKey("dollar"));
    EXPECT_FALSE(s.HasKey("nothing"));
    // A set with another type replaces the value.
    s.SetString("dollar", "five");
    EXPECT_EQ(s.GetInt("dollar", -1), -1);
    EXPECT_EQ(s.GetString("dollar"), "five");
}

TEST_F(SettingsStoreTest, DeletesReachTheDisk) {
    {
        SettingsStore s(db);
        s.SetInt("a", 1);
        s.SetInt("b", 2);
        s.SetInt("c", 3);
        ASSERT_TRUE(s.Save());
        // The key is already on disk from the first save, so the second save has to remove a row
        // and not merely skip a pending write.
        s.DeleteKey("a");
        s.DeleteKey("never-there");
        EXPECT_FALSE(s.HasKey("a"));
        ASSERT_TRUE(s.Save());
    }
    {
        SettingsStore s(db);
        EXPECT_FALSE(s.HasKey("a"));
        EXPECT_EQ(s.GetInt("b"), 2);
        // The order matters within this one save: "b" and "c" must go, but "after", set later,
        // must not be swept away with them.
        s.DeleteAll();
        s.SetInt("after", 9);
        ASSERT_TRUE(s.Save());
    }
    SettingsStore s(db);
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_FALSE(s.HasKey("c"));
    EXPECT_EQ(s.GetInt("after"), 9);
    EXPECT_EQ(s.size(), 1u);
}

TEST_F(SettingsStoreTest, ClosingNormallyKeepsUnsavedWrites) {
    {
        // Save() is not called here; the store writes its pending change when it is destroyed at
        // the end of the scope.
        SettingsStore s(db);
        s.SetInt("theme", 4);
        EXPECT_TRUE(s.hasUnsavedChanges());
    }
    SettingsStore s(db);
    EXPECT_EQ(s.GetInt("theme"), 4);
    EXPECT_FALSE(s.hasUnsavedChanges());
}

// The phone may kill the game at any moment; what Save() returned for must
// be there next time.
TEST_F(SettingsStoreTest, SavedValuesSurviveAKillRightAfterSaveReturns) {
    // The rounds share one database, so rounds 1 and 2 also open a file whose last user was
    // killed. The values depend on the round, so that ones left from the round before cannot pass.
    for (int round = 0; round < 3; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // Opened after the fork, because an SQLite connection must not be carried from a
            // parent into its child.
            SettingsStore s(db);
            s.SetInt("dollar", 1000 + round);
            s.SetString("name", "round " + std::to_string(round));
            s.SetFloat("f", 0.25f * static_cast<float>(round));
            // The byte is sent after Save() has returned, and the parent kills the child after
            // reading it, so the kill cannot come too early.
            char ok = s.Save() ? 'y' : 'n';
            // Never saved: may or may not be there.
            s.SetInt("unsaved", round);
            (void)!::write(pipeFds[1], &ok, 1);
            // The child must not leave this scope: destroying the store would write its pending
            // changes and hide a Save() that had not reached the disk.
            for (;;) ::pause();
        }
        ::close(pipeFds[1]);
        char ok = 0;
        // Blocks until the child reports. With the parent's write end closed above, a child that
        // dies early makes this read return 0 instead of hanging.
        ASSERT_EQ(::read(pipeFds[0], &ok, 1), 1);
        ::close(pipeFds[0]);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Proves that the child ended by the signal, with no orderly exit that could have finished
        // its writes.
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(ok, 'y');

        SettingsStore s(db);
        EXPECT_EQ(s.GetInt("dollar"), 1000 + round);
        EXPECT_EQ(s.GetString("name"), "round " + std::to_string(round));
        EXPECT_EQ(s.GetFloat("f"), 0.25f * static_cast<float>(round));
    }
}

// Writes a real settings database of `rows` rows, then returns its bytes.
std::string RealDatabaseBytes(const std::filesystem::path& path, int rows) {
    {
        // The inner scope closes this store before the file is read below. With 400 rows the
        // values alone take 80000 bytes, so the database spans many pages.
        SettingsStore s(path);
        for (int i = 0; i < rows; ++i)
            s.SetString("key" + std::to_string(i), std::string(200, 'x'));
        s.Save();
    }
    return ReadWholeFile(path).value_or("");
}

// One way to spoil a database. The name goes into the test name and the failure messages; make is
// given the path where the store will look and puts the damaged file there.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

// A parameterised fixture of its own, so its test creates the temp folder itself instead of taking
// it from SettingsStoreTest.
class DamagedDatabase : public testing::TestWithParam<Damage> {};

TEST_P(DamagedDatabase, IsKeptAsideAndAFreshStoreWorks) {
    TempFolder dir;
    const auto db = dir / "settings.db";
    GetParam().make(db);
    // Read before the store opens, as the reference for the kept copy. It is nullopt if the file
    // cannot be read, and then the test checks just that the kept file exists.
    const auto damagedBytes = ReadWholeFile(db);

    std::filesystem::path aside;
    {
        LogCapture log;
        SettingsStore s(db);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept it as")) << GetParam().name;
        // Damage that the store can recover from is a warning; the errors are for runs whose
        // progress will not be kept.
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        ASSERT_TRUE(s.durable());
        aside = s.movedAside();
        // The store gives the new place of the damaged file here; an empty path means that nothing
        // was moved.
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(s.size(), 0u);
        s.SetInt("level", 2);
        EXPECT_TRUE(s.Save());
    }
    // The damaged file is kept as it was, for whoever wants to look at it.
    if (damagedBytes)
        EXPECT_TRUE(ReadWholeFile(aside) == damagedBytes) << "the kept file changed";
    else
        EXPECT_TRUE(std::filesystem::exists(aside));
    // The second opening finds the healthy replacement, so it must be quiet and move nothing.
    LogCapture quiet;
    SettingsStore again(db);
    EXPECT_EQ(again.GetInt("level"), 2);
    EXPECT_TRUE(again.movedAside().empty());
    EXPECT_EQ(quiet.Count(LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedDatabase,
    testing::Values(
        Damage{"text",
               [](const std::filesystem::path& p) {
                   WriteFileAtomically(p, "this is not a database at all, just some text\n");
               }},
        Damage{"random bytes",
               [](const std::filesystem::path& p) {
                   std::string bytes(8192, '\0');
                   // A fixed formula makes the bytes look random yet the same in each run. Byte 0
                   // comes out as 0, so the file cannot begin with SQLite's header text.
                   for (size_t i = 0; i < bytes.size(); ++i)
                       bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
                   WriteFileAtomically(p, bytes);
               }},
        Damage{"truncated",
               [](const std::filesystem::path& p) {
                   // The first third still has a valid header, but the pages it refers to are
                   // largely gone.
                   std::string bytes = RealDatabaseBytes(p.parent_path() / "real.db", 400);
                   WriteFileAtomically(p, bytes.substr(0, bytes.size() / 3));
               }},
        Damage{"scribbled pages",
               [](const std::filesystem::path& p) {
                   std::string bytes = RealDatabaseBytes(p.parent_path() / "real.db", 400);
                   // Starting at 4096 spares the header, so the file still looks like SQLite at
                   // first sight; after that one byte in 97 is overwritten, at 4096, 4193, 4290
                   // and so on.
                   for (size_t i = 4096; i < bytes.size(); i += 97) bytes[i] = '\x5a';
                   WriteFileAtomically(p, bytes);
               }},
        Damage{"another program's table",
               [](const std::filesystem::path& p) {
                   // This file is a sound SQLite database. It is the columns of its settings table
                   // that do not fit the store, so opening it without an error is not enough.
                   sqlite3* db = nullptr;
                   sqlite3_open(p.c_str(), &db);
                   sqlite3_exec(db, "CREATE TABLE settings(a, b)", nullptr, nullptr, nullptr);
                   sqlite3_close(db);
               }}),
    [](const testing::TestParamInfo<Damage>& info) {
        // GoogleTest allows letters, digits and underscores in these names, so "another program's
        // table" becomes "another_program_s_table".
        std::string n = info.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(SettingsStoreTest, AnUnusableFolderKeepsTheRunGoingInMemoryAndSaysSo) {
    // A regular file stands where the path needs a folder, so the database can be neither opened
    // nor created.
    ASSERT_TRUE(WriteFileAtomically(dir / "file", "x"));
    LogCapture log;
    SettingsStore s(dir / "file/settings.db");
    EXPECT_FALSE(s.durable());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "will not be kept"));
    s.SetInt("level", 3);
    EXPECT_EQ(s.GetInt("level"), 3);
    EXPECT_FALSE(s.Save()) << "a save that did not reach the disk must not report success";
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "file"));
}

// A store that could not be opened at start is tried again at each save.
TEST_F(SettingsStoreTest, AFolderThatBecomesUsableTakesTheRunsProgressAtTheNextSave) {
    ASSERT_TRUE(WriteFileAtomically(dir / "late", "x"));
    const auto path = dir / "late/settings.db";
    LogCapture log;
    SettingsStore s(path);
    ASSERT_FALSE(s.durable());
    s.SetInt("level", 3);
    s.SetString("name", "ACE");
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.Save()) << "still not usable";
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "said once, at start";
    EXPECT_EQ(log.Count(LogLevel::Info), 0);

    // With the blocking file gone, the folder can be created. The store is not told; it finds out
    // when Save() tries again.
    std::filesystem::remove(dir / "late");
    s.SetInt("dollar", 40);
    EXPECT_TRUE(s.Save());
    EXPECT_TRUE(s.durable());
    EXPECT_EQ(log.Count(LogLevel::Info), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "can be opened now"));
    SettingsStore again(path);
    EXPECT_EQ(again.GetInt("level"), 3) << "written before the folder was usable";
    EXPECT_EQ(again.GetString("name"), "ACE");
    EXPECT_EQ(again.GetInt("dollar"), 40);
}

TEST_F(SettingsStoreTest, ADatabaseWithProgressThatBecomesReachableIsLeftAsItIs) {
    ASSERT_TRUE(WriteFileAtomically(dir / "late", "x"));
    const auto path = dir / "late/settings.db";
    LogCapture log;
    SettingsStore s(path);
    ASSERT_FALSE(s.durable());
    s.SetInt("level", 2);

    // Meanwhile the player's real progress is back where it belongs.
    std::filesystem::remove(dir / "late");
    {
        // A second store on the same path plays the part of earlier progress turning up while s is
        // still in memory.
        SettingsStore real(path);
        real.SetInt("level", 30);
        ASSERT_TRUE(real.Save());
    }
    EXPECT_FALSE(s.Save()) << "this run started from defaults: its level must not overwrite 30";
    s.SetInt("level", 3);
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.durable());
    EXPECT_EQ(s.GetInt("level"), 3) << "the run goes on with what it has";
    // Two saves were refused, but the reason is logged once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "did not start from"));
    SettingsStore after(path);
    EXPECT_EQ(after.GetInt("level"), 30);
}

TEST_F(SettingsStoreTest, ListenersHearEveryWrite) {
    SettingsStore s(db);
    std::vector<std::string> heard;
    int id = s.AddWriteListener([&](const SettingsWrite& w) {
        switch (w.op) {
            case SettingsWrite::Op::Set:
                // std::get throws unless the value is an int, so this listener suits a test that
                // sets ints alone.
                heard.push_back("set " + std::string(w.key) + "=" +
                                std::to_string(std::get<int>(*w.value)));
                break;
            case SettingsWrite::Op::Delete:
                heard.push_back("delete " + std::string(w.key));
                break;
            case SettingsWrite::Op::DeleteAll:
                heard.push_back("delete all");
                break;
            case SettingsWrite::Op::Save:
                heard.push_back("save " + std::to_string(w.savedKeys) + (w.ok ? " ok" : " failed"));
                break;
        }
    });
    s.SetInt("dollar", 10);
    s.SetInt("dollar", 20);
    s.DeleteKey("x");
    s.Save();
    s.DeleteAll();
    // The listener refers to heard, which is destroyed before s, so it has to be gone before the
    // store closes with its last write pending.
    s.RemoveWriteListener(id);
    s.SetInt("dollar", 30);
    // Three writes precede the save, yet it reports 2, which matches the two different keys
    // touched, "dollar" and "x". Deleting "x" is announced although it was never set, and the 30
    // set after the removal is not heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"set dollar=10", "set dollar=20", "delete x",
                                               "save 2 ok", "delete all"}));
}

TEST_F(SettingsStoreTest, AListenerMayRemoveItselfOrAddAnotherWhileBeingTold) {
    SettingsStore s(db);
    int once = 0, later = 0;
    // Declared before the call because the listener captures it by reference and reads it when it
    // runs, by which time the assignment has been made.
    int id = 0;
    id = s.AddWriteListener([&](const SettingsWrite&) {
        ++once;
        s.RemoveWriteListener(id);
        // Added while the first write is being announced, this listener must not hear that write.
        // The first SetInt gives once = 1 and later = 0, the second leaves once at 1 and makes
        // later 1.
        s.AddWriteListener([&](const SettingsWrite&) { ++later; });
    });
    s.SetInt("a", 1);
    s.SetInt("a", 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace rr
