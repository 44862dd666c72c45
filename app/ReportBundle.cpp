/*
 * Builds a report folder in two stages. Open makes the folder and copies log messages into its log
 * file while the run goes on; Collect, meant for the end, stops that log and then copies in the
 * recording, the trace and the stored files. A non-empty folder_ is what marks the bundle as open.
 */
#include "app/ReportBundle.h"

#include <fmt/format.h>

#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace rr {

namespace {

// The stored files a report carries (the settings database with its journal).
constexpr const char* kStoredFiles[] = {"settings.db", "settings.db-wal", "zorvad"};

bool CopyInto(const std::filesystem::path& from, const std::filesystem::path& to,
              std::string& error) {
    std::error_code ec;
    // The recording or trace may already be the report's own file, which needs no copy. When the
    // target does not exist yet this is false and the copy goes ahead; the error code is set
    // afresh by copy_file.
    if (std::filesystem::equivalent(from, to, ec)) return true;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        error = fmt::format("cannot copy {} into the report: {}", from.string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace

ReportBundle::~ReportBundle() {
    StopLog();
}

bool ReportBundle::Open(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        error = fmt::format("cannot make the report folder {}: {}", folder.string(),
                            ec ? ec.message() : "not a folder");
        return false;
    }
    // Set before the log opens because logPath() is built from it, and cleared again on failure so
    // that isOpen() stays false.
    folder_ = folder;
    std::string why;
    if (!log_.Open(logPath(), JsonLinesFile::Mode::Truncate, &why)) {
        error = fmt::format("cannot write the report's log: {}", why);
        folder_.clear();
        return false;
    }
    logListener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
        log_.WriteLine(fmt::format("[{}] {}", LogLevelName(level), text));
    });
    return true;
}

// Runs from both Collect and the destructor, so the id is zeroed to make a second call harmless.
// The listener goes first, so it no longer writes when the log closes.
void ReportBundle::StopLog() {
    if (logListener_) Log::RemoveListener(logListener_);
    logListener_ = 0;
    log_.Close();
}

bool ReportBundle::Collect(const std::filesystem::path& dataFolder,
                           const std::filesystem::path& replay, const std::filesystem::path& trace,
                           std::string& error) {
    StopLog();
    bool ok = true;
    // The copy stands left of the &&, so it is tried even after an earlier one failed; error then
    // holds the latest failure.
    if (!replay.empty() && FileExists(replay)) ok = CopyInto(replay, replayPath(), error) && ok;
    if (!trace.empty() && FileExists(trace)) ok = CopyInto(trace, tracePath(), error) && ok;
    for (const char* name : kStoredFiles) {
        const auto from = dataFolder / name;
        if (FileExists(from)) ok = CopyInto(from, folder_ / name, error) && ok;
    }
    return ok;
}

}  // namespace rr
