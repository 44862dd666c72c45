#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace rr {

// An output file of one JSON object a line (the trace, analytics.jsonl).
// Each line goes out in a single write, so a crash loses at most the line
// being written and never leaves earlier lines in a buffer.
class JsonLinesFile {
  public:
    enum class Mode { Truncate, Append };

    JsonLinesFile() = default;
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    bool Open(const std::filesystem::path& path, Mode mode, std::string* error = nullptr);
    void Close();
    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }

    // Appends `line` and a newline; false (and the reason) when the write failed.
    bool WriteLine(std::string_view line, std::string* error = nullptr);

  private:
    int fd_ = -1;
    std::filesystem::path path_;
    std::string buffer_;
};

}  // namespace rr
