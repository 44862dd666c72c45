/*
 * These tests drive the store that keeps named sections, each a Map, in one file, and look at both
 * what it returns and what lies on disk. Each test gets its own folder, writes through Database or
 * puts raw bytes in place, then reads back through a store, the decoder or a directory listing.
 * The first tests cover plain loading, saving and resetting. The rest cover damaged, oversized,
 * unreadable and unwritable files, where data already on disk has to survive and the log must not
 * repeat itself.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "services/Database.h"
#include "services/NrbfReader.h"
#include "services/NrbfWriter.h"
#include "tests/services/NrbfBytes.h"

namespace Zorvad {
namespace {

namespace fs = std::filesystem;

class DatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps test runs side by side apart, and the counter does so for tests
        // within one process. Process ids get reused, so a folder left by an earlier run is
        // cleared first.
        folder_ = fs::temp_directory_path() / fmt::format("zorvad-db-{}-{}", ::getpid(), ++counter);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path file() const { return folder_ / "zorvad"; }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_))
            names.push_back(e.path().filename().string());
        // Directory iteration has no set order. Sorting lets tests compare whole lists, and puts
        // "zorvad" ahead of "zorvad.damaged-..." because a prefix sorts first.
        std::sort(names.begin(), names.end());
        return names;
    }
    void WriteRaw(const std::string& bytes) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test lets Database look at the file.
        std::ofstream(file(), std::ios::binary) << bytes;
    }
    // Tests pass different indexes to tell one save from another. The flags matter too: the
    // damaged section test searches the encoded bytes for them.
    static Map Claim(int index) {
        Map m;
        m.Set("index", index);
        m.Set("isTaken", BoolArray{true, false, false});
        m.Set("count", 1);
        return m;
    }
    static Map Unlock() {
        Map unlocked;
        // This map is keyed by a RewardedType and not by a string, so the round trip covers both
        // kinds of key.
        unlocked.Set(RewardedType::Gun, BoolArray(17, false));
        Map m;
        m.Set("unlocked", unlocked);
        m.Set("lastUnlocked", RewardedType::None);
        return m;
    }

    fs::path folder_;
};

TEST_F(DatabaseTest, FirstRunReadsEmptyMapsAndCreatesNoFile) {
    Database db(folder_);
    EXPECT_TRUE(db.Load("UNLOCK").empty());
    EXPECT_TRUE(db.Load().empty());
    EXPECT_TRUE(db.Load(nullptr).empty());
    EXPECT_TRUE(Files().empty());
}

TEST_F(DatabaseTest, TheFileIsNamedZorvadInTheDataFolder) {
    rr::SetDataFolder(folder_);
    EXPECT_EQ(Database().path(), folder_ / "zorvad");
    EXPECT_EQ(Database::dbName, "zorvad");
    // The data folder is a global setting, so it is cleared again here; otherwise later tests
    // would inherit a folder that TearDown deletes.
    rr::SetDataFolder({});
}

TEST_F(DatabaseTest, SavesKeepEverySectionAndReplaceOnlyTheirOwn) {
    Database db(folder_);
    ASSERT_TRUE(db.Save("CLAIM", Claim(0)));
    ASSERT_TRUE(db.Save("UNLOCK", Unlock()));
    ASSERT_TRUE(db.Save("CLAIM", Claim(2)));

    // Nothing is cached: a fresh store and the bytes on disk agree.
    const Map store = Database(folder_).Load();
    EXPECT_EQ(store.size(), 2u);
    EXPECT_EQ(store.GetMap("CLAIM"), Claim(2));
    EXPECT_EQ(store.GetMap("UNLOCK"), Unlock());
    // Decoding the raw file goes round Database, so an error that its own reading and writing
    // share would still show up.
    EXPECT_EQ(NrbfReader::DecodeMap(*rr::ReadWholeFile(file())), store);
    EXPECT_EQ(Files(), std::vector<std::string>{"zorvad"});  // no temporary file left behind
}

TEST_F(DatabaseTest, AMissingSectionIsAFreshEmptyMapNotAddedToTheStore) {
    Database db(folder_);
    ASSERT_TRUE(db.Save("CLAIM", Claim(1)));
    EXPECT_TRUE(db.Load("NOTIFICATION").empty());
    EXPECT_EQ(db.Load().size(), 1u);
}

TEST_F(DatabaseTest, ResetWipesEverySection) {
    Database db(folder_);
    ASSERT_TRUE(db.Save("CLAIM", Claim(1)));
    ASSERT_TRUE(db.Save("UNLOCK", Unlock()));
    ASSERT_TRUE(db.Reset());
    EXPECT_TRUE(db.Load("CLAIM").empty());
    EXPECT_TRUE(db.Load().empty());
    // Reset leaves a file that holds no sections; it does not delete the file.
    EXPECT_TRUE(fs::exists(file()));
}

TEST_F(DatabaseTest, LoadsAStoreWrittenByAnotherBuild) {
    WriteRaw(test::UnlockStoreFixture());
    Database db(folder_);
    EXPECT_EQ(db.Load("UNLOCK").GetMap("askIndex").GetInt(RewardedType::Gun), 3);
    // Saving CLAIM rewrites the whole file, so UNLOCK has to come through a decode and a new
    // encode with its contents unchanged.
    ASSERT_TRUE(db.Save("CLAIM", Claim(1)));
    EXPECT_EQ(db.Load("UNLOCK").GetMap("unlocked").GetBoolArray(RewardedType::Gun),
              (BoolArray{true, false, false}));
}

TEST_F(DatabaseTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Cutting the encoded store after 40 bytes leaves a beginning that looks right and an end that
    // is missing.
    const std::string damaged = test::UnlockStoreFixture().substr(0, 40);
    WriteRaw(damaged);
    Database db(folder_);
    rr::LogCapture log;
    EXPECT_TRUE(db.Load("UNLOCK").empty());
    EXPECT_TRUE(log.Contains(rr::LogLevel::Error, "cannot be decoded"));
    EXPECT_TRUE(log.Contains(rr::LogLevel::Error, "zorvad.damaged-"));

    const std::vector<std::string> files = Files();
    ASSERT_EQ(files.size(), 1u);
    // rfind with position 0 can match at the very start alone, so this is a "starts with" test.
    // The rest of the name is left open.
    EXPECT_EQ(files[0].rfind("zorvad.damaged-", 0), 0u) << files[0];
    EXPECT_EQ(*rr::ReadWholeFile(folder_ / files[0]), damaged);  // nothing lost

    ASSERT_TRUE(db.Save("CLAIM", Claim(1)));
    EXPECT_EQ(db.Load(), [] {
        Map m;
        m.Set("CLAIM", Claim(1));
        return m;
    }());
}

TEST_F(DatabaseTest, EachDamagedFileKeepsItsOwnCopy) {
    Database db(folder_);
    rr::LogCapture log;
    WriteRaw("first damage");
    db.Load();
    WriteRaw("second damage");
    db.Load();
    const std::vector<std::string> files = Files();
    ASSERT_EQ(files.size(), 2u);
    std::vector<std::string> contents;
    for (const auto& f : files) contents.push_back(*rr::ReadWholeFile(folder_ / f));
    // The copies are told apart by content, because nothing here fixes which of the two names
    // sorts first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST_F(DatabaseTest, AStoreThatCannotBeReadIsNotOverwritten) {
    // A folder where the file should be: unreadable, and not something to
    // replace with a store holding one section.
    fs::create_directories(file());
    Database db(folder_);
    rr::LogCapture log;
    EXPECT_TRUE(db.Load("CLAIM").empty());
    // Load answers with an empty map here, but Save must not take that for an empty store: it
    // refuses and returns false.
    EXPECT_FALSE(db.Save("CLAIM", Claim(1)));
    EXPECT_TRUE(log.Contains(rr::LogLevel::Error, "not saved"));
    EXPECT_TRUE(fs::is_directory(file()));
}

// A store that cannot be written (here: its folder is a file) says so once,
// however often the adaptors save, and says so again when writing works.
TEST_F(DatabaseTest, AFailedWriteIsReportedOnceAndItsRecoveryToo) {
    std::ofstream(folder_ / "plain") << "x";
    // A path that runs through a plain file cannot be created by any user, root included, which a
    // folder with its permissions removed would not ensure.
    Database db(folder_ / "plain" / "inside");
    rr::LogCapture log;
    EXPECT_FALSE(db.Save("CLAIM", Claim(1)));
    EXPECT_FALSE(db.Reset());
    EXPECT_FALSE(db.Save("CLAIM", Claim(2)));
    // Two saves and a reset have failed by now, and together they log one error.
    EXPECT_EQ(log.Count(rr::LogLevel::Error), 1);
    // With the plain file gone the path can be made, so the next save creates both missing folders
    // itself.
    fs::remove(folder_ / "plain");
    EXPECT_TRUE(db.Save("CLAIM", Claim(3)));
    EXPECT_TRUE(log.Contains(rr::LogLevel::Info, "written again"));
    EXPECT_EQ(db.Load("CLAIM").GetInt("index"), 3);
}

TEST_F(DatabaseTest, AFifoAtTheStoresPlaceIsNeverReadAndSaidOnce) {
    // Opening a FIFO for reading normally blocks until a writer turns up, so a store that opened
    // it without checking the file type would hang this test.
    ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
    Database db(folder_);
    rr::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(db.Load("UNLOCK").empty());
        EXPECT_FALSE(db.Save("CLAIM", Claim(i)));
    }
    EXPECT_TRUE(log.Contains(rr::LogLevel::Error, "not a regular file"));
    // Six calls fail in the loop, three loads and three saves, and each kind is reported once.
    EXPECT_EQ(log.Count(rr::LogLevel::Error), 2) << "one for reading, one for saving";
    EXPECT_EQ(fs::status(file()).type(), fs::file_type::fifo) << "left alone";
}

TEST_F(DatabaseTest, AFileFarLargerThanAnyStoreIsMovedAsideUnread) {
    // A valid store padded far past the limit with a long string section.
    Map big;
    big.Set("CLAIM", Claim(1));
    // The string alone is 10 bytes over the limit, so the encoded file is too large whatever the
    // format adds around it.
    big.Set("junk", Value(std::string(Database::kMaxFileBytes + 10, 'j')));
    ASSERT_TRUE(rr::WriteFileAtomically(file(), NrbfWriter::Encode(big)));
    Database db(folder_);
    rr::LogCapture log;
    EXPECT_TRUE(db.Load().empty());
    EXPECT_TRUE(log.Contains(rr::LogLevel::Error, "larger than"));
    const auto names = Files();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("zorvad.damaged-", 0), 0u);
}

TEST_F(DatabaseTest, ADamagedSectionIsLeftOutAndTheFileKeptBeforeTheRewrite) {
    Map store;
    store.Set("CLAIM", Claim(1));
    store.Set("UNLOCK", Unlock());
    std::string bytes = NrbfWriter::Encode(store);
    // The CLAIM section's bool array gets a bool byte of 7.
    const std::string flags("\x01\x01\x00\x00", 4);
    const size_t at = bytes.find(flags);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 1] = 7;
    WriteRaw(bytes);
    Database db(folder_);
    rr::LogCapture log;
    EXPECT_TRUE(db.Load("CLAIM").empty());
    EXPECT_TRUE(db.Load("UNLOCK") == Unlock()) << "the other section is intact";
    EXPECT_TRUE(log.Contains(rr::LogLevel::Warning, "section \"CLAIM\""));
    EXPECT_EQ(Files(), std::vector<std::string>{"zorvad"}) << "not moved aside for one section";
    // This save is what drops the damaged section from the file, so the copy has to be made before
    // the rewrite.
    ASSERT_TRUE(db.Save("CLAIM", Claim(4)));
    const auto names = Files();
    ASSERT_EQ(names.size(), 2u);
    // names[0] is the live "zorvad" and names[1] the copy, by the sorting in Files.
    EXPECT_EQ(*rr::ReadWholeFile(folder_ / names[1]), bytes) << "kept as it was";
    EXPECT_EQ(db.Load("CLAIM"), Claim(4));
    EXPECT_TRUE(db.Load("UNLOCK") == Unlock());
}

TEST_F(DatabaseTest, TemporaryFilesOfSavesCutShortAreRemovedAtStart) {
    std::ofstream(folder_ / ".zorvad.tmpQ1w2E3") << "half a store";
    std::ofstream(folder_ / "zorvad.notes") << "not ours to remove";
    Database db(folder_);
    // The result is the number of files removed. The match has to be on the temporary name:
    // "zorvad.notes" shares the store's name and must stay.
    EXPECT_EQ(db.RemoveLeftovers(), 1);
    EXPECT_EQ(Files(), std::vector<std::string>{"zorvad.notes"});
}

}  // namespace
}  // namespace Zorvad
