// Each test program keeps its saved progress in a folder of its own, so tests
// never read what another test process stored (ctest runs them in parallel).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/storage/Files.h"

namespace {

class IsolatedDataFolder : public testing::Environment {
  public:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("range-rivals-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        rr::SetDataFolder(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

  private:
    std::filesystem::path folder_;
};

const auto* const g_folder = testing::AddGlobalTestEnvironment(new IsolatedDataFolder);

}  // namespace
