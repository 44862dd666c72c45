#pragma once
#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rr::e2e {

// The real game binary run as a child process, headless, with its output in
// files next to its data folder so a failing test can show them.
class GameProcess {
  public:
    // `folder` is emptied and gets the run's trace.jsonl, stdout.txt and
    // stderr.txt; progress goes to `dataDir`, which a second run may share.
    GameProcess(std::filesystem::path folder, std::filesystem::path dataDir,
                std::vector<std::string> args);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The binary the build made, from the test program's compile definition.
    static std::string Binary();
    // Where the runs keep their folders: inside the build tree, so two
    // checkouts testing at once never share one, and kept for a look afterwards.
    static std::filesystem::path RunsRoot();

    // Starts `range-rivals --headless --data-dir D --trace T args...`.
    bool Start(std::string* error);
    // Waits up to `seconds` of wall time; the exit code, 128 + signal when it
    // was killed, or nothing when it is still running.
    std::optional<int> Wait(double seconds);
    void Kill(int signal);
    bool Running() const { return pid_ > 0; }

    // Every complete line of the trace so far (a line cut short by a kill is skipped).
    std::vector<nlohmann::json> Trace() const;
    std::string Stdout() const;
    std::string Stderr() const;
    const std::filesystem::path& DataDir() const { return dataDir_; }
    std::filesystem::path TracePath() const { return folder_ / "trace.jsonl"; }
    // Exit code, stdout and the tail of stderr, for failure messages.
    std::string Describe() const;

  private:
    std::filesystem::path folder_, dataDir_;
    std::vector<std::string> args_;
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

// The current test's own folder `name` under RunsRoot()/`group`, named after
// the test, so runs of different tests never share one.
std::filesystem::path RunFolder(const std::string& name, const std::string& group = "e2e");

}  // namespace rr::e2e
