/*
 * Tests whole-file reads and writes and the choice of the data folder, using real folders on disk.
 * The file tests write through WriteFileAtomically and read back through ReadWholeFile, looking at
 * the result and at the error text. The data folder tests change process-wide state, namely the
 * environment and the folder given to SetDataFolder, so they end by clearing the chosen folder.
 */
#include "platform/storage/Files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "platform/core/Log.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporaries) {
    TempFolder dir;
    const auto file = dir / "nested/folder/zorvad";
    const std::string first(10000, 'a');
    // The length is given because a string built from the bare literal would stop at the leading
    // NUL. At 10 bytes against 10000, it would also show a tail left over from the first write.
    const std::string second("\0\x01\xff binary", 10);

    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, first, &error)) << error;
    ASSERT_TRUE(WriteFileAtomically(file, second, &error)) << error;

    EXPECT_TRUE(ReadWholeFile(file) == second);
    EXPECT_TRUE(FileExists(file));
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(file.parent_path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "a temporary file was left behind";
}

TEST(Files, FailedWriteKeepsTheOldFileAndSaysWhy) {
    TempFolder dir;
    const auto file = dir / "zorvad";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    // A folder where the file should go cannot be replaced by a file.
    const auto blocked = dir / "blocked";
    // The inner folder makes the target non-empty, and finding it again below shows that the
    // failed write removed nothing.
    std::filesystem::create_directories(blocked / "inside");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(blocked, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    // A parent that is a file.
    EXPECT_FALSE(WriteFileAtomically(file / "child", "new", &error));
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_FALSE(WriteFileAtomically("", "x", &error));
}

TEST(Files, ReadingWhatIsNotAFileGivesNothing) {
    TempFolder dir;
    std::string error;
    EXPECT_EQ(ReadWholeFile(dir / "missing", &error), std::nullopt);
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(dir.path(), &error), std::nullopt);
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir / "missing"));
    ASSERT_TRUE(WriteFileAtomically(dir / "empty", ""));
    // An empty file reads as an empty string, which is distinct from the nullopt of a failed read.
    EXPECT_EQ(ReadWholeFile(dir / "empty"), "");
}

// Restores an environment variable on scope exit.
class EnvGuard {
  public:
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvGuard() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    // Holds nothing when the variable was not set at all; the destructor then unsets it instead of
    // leaving it set to an empty string.
    std::optional<std::string> old_;
};

TEST(Files, DataFolderPrefersTheChosenFolderThenXdgThenHome) {
    TempFolder dir;
    // Both guards must take their copies before the first setenv below.
    EnvGuard xdg("XDG_DATA_HOME");
    EnvGuard home("HOME");
    ::setenv("HOME", (dir / "home").c_str(), 1);

    ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    SetDataFolder({});
    EXPECT_EQ(DataFolder(), dir / "xdg/range-rivals");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg/range-rivals"));

    ::setenv("XDG_DATA_HOME", "", 1);
    // An XDG_DATA_HOME that is set but empty counts as not set.
    EXPECT_EQ(DataFolder(), dir / "home/.local/share/range-rivals");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home/.local/share/range-rivals"));

    SetDataFolder(dir / "chosen");
    EXPECT_EQ(DataFolder(), dir / "chosen");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "chosen"));
    SetDataFolder({});
}

TEST(Files, DataFolderThatCannotBeCreatedIsReported) {
    TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "file", "x"));
    LogCapture log;
    // The parent is a regular file, so the folder cannot be made. DataFolder() still returns the
    // path and logs an error.
    SetDataFolder(dir / "file/sub");
    EXPECT_EQ(DataFolder(), dir / "file/sub");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "data folder"));
    SetDataFolder({});
}

}  // namespace
}  // namespace rr
