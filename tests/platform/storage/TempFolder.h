/*
 * Gives a test a folder of its own on the real file system, created on construction and deleted on
 * destruction.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace rr {

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp replaces the X's inside this buffer, so tmpl holds the real name afterwards.
        std::string tmpl = (std::filesystem::temp_directory_path() / "rr-test-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "cannot create a temp folder";
        path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the first owner still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace rr
