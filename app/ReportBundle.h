#pragma once
#include <filesystem>
#include <string>

#include "platform/services/JsonLinesFile.h"

namespace rr {

// A bug report's folder (--report-bundle DIR): the session's replay, its
// trace and log as the run goes, and at the end the stored settings and the
// section file as the run left them.
class ReportBundle {
  public:
    ReportBundle() = default;
    ~ReportBundle();
    ReportBundle(const ReportBundle&) = delete;
    ReportBundle& operator=(const ReportBundle&) = delete;

    // Makes the folder and starts the log. False with the reason.
    bool Open(const std::filesystem::path& folder, std::string& error);
    bool isOpen() const { return !folder_.empty(); }

    std::filesystem::path replayPath() const { return folder_ / "replay.jsonl"; }
    std::filesystem::path tracePath() const { return folder_ / "trace.jsonl"; }
    std::filesystem::path logPath() const { return folder_ / "log.txt"; }

    // Copies in what was written elsewhere (a recording or trace the command
    // line named; empty: none) and the data folder's stored files. False
    // with the reason when something could not be copied.
    bool Collect(const std::filesystem::path& dataFolder, const std::filesystem::path& replay,
                 const std::filesystem::path& trace, std::string& error);

  private:
    void StopLog();

    std::filesystem::path folder_;
    JsonLinesFile log_;
    int logListener_ = 0;
};

}  // namespace rr
