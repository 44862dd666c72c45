/*
 * Spawns the game as a child process with its output redirected to files, then reads the results
 * back from disk. The constructor prepares the run folder, Start sets pid_, and Wait reaps the
 * child, storing its result in exitCode_ and putting pid_ back to -1. A positive pid_ therefore
 * means a child not yet reaped, and signals go out only then. The trace and output readers reread
 * their files on each call, so they work during a run and after it.
 */
#include "tests/app/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace rr::e2e {

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadWhole(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

GameProcess::GameProcess(std::filesystem::path folder, std::filesystem::path dataDir,
                         std::vector<std::string> args)
    : folder_(std::move(folder)), dataDir_(std::move(dataDir)), args_(std::move(args)) {
    std::filesystem::remove_all(folder_);
    // The folder must exist before Start, since O_CREAT makes the output files but not their
    // directory.
    std::filesystem::create_directories(folder_);
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
}

std::string GameProcess::Binary() {
#ifdef RR_GAME_BINARY
    return RR_GAME_BINARY;
#else
    return "range-rivals";
#endif
}

std::filesystem::path GameProcess::RunsRoot() {
#ifdef RR_E2E_RUNS
    return RR_E2E_RUNS;
#else
    return std::filesystem::temp_directory_path() / "rr-e2e-runs";
#endif
}

std::filesystem::path RunFolder(const std::string& name, const std::string& group) {
    // Null outside a running test, so call this only from within one.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    return GameProcess::RunsRoot() / group /
           (std::string(info->test_suite_name()) + "." + info->name()) / name;
}

bool GameProcess::Start(std::string* error) {
    std::vector<std::string> argv{Binary(),          "--headless", "--data-dir",
                                  dataDir_.string(), "--trace",    TracePath().string()};
    argv.insert(argv.end(), args_.begin(), args_.end());
    // These pointers borrow the strings' buffers, so argv must stay unchanged until the spawn; the
    // list ends with a null.
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string out = (folder_ / "stdout.txt").string();
    const std::string err = (folder_ / "stderr.txt").string();
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Returns the error number itself instead of setting errno, hence strerror(rc) below.
    const int rc = posix_spawn(&pid_, raw[0], &files, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        // A failed spawn leaves the pid unspecified; -1 keeps Kill and the destructor from
        // signalling some other process.
        pid_ = -1;
        if (error) *error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return false;
    }
    return true;
}

std::optional<int> GameProcess::Wait(double seconds) {
    // A child can be reaped only once, so later calls answer from the stored code.
    if (exitCode_) return exitCode_;
    if (pid_ <= 0) return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        // WNOHANG gives 0 while the child runs. Polling comes before the deadline check, so even
        // Wait(0) notices a finished child.
        const pid_t got = ::waitpid(pid_, &status, WNOHANG);
        if (got == pid_) {
            pid_ = -1;
            // A child ended by SIGKILL (9) gives 128 + 9 = 137.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitCode_;
        }
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void GameProcess::Kill(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

std::vector<nlohmann::json> GameProcess::Trace() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(TracePath());
    std::string line;
    while (std::getline(in, line)) {
        // The last line may still be half written, or cut by a kill.
        if (in.eof()) break;
        // With exceptions off, a malformed line comes back discarded and is skipped.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) lines.push_back(std::move(j));
    }
    return lines;
}

std::string GameProcess::Stdout() const {
    return ReadWhole(folder_ / "stdout.txt");
}

std::string GameProcess::Stderr() const {
    return ReadWhole(folder_ / "stderr.txt");
}

std::string GameProcess::Describe() const {
    std::string err = Stderr();
    constexpr size_t kTail = 4000;
    // 5000 bytes of stderr become "..." plus the last 4000.
    if (err.size() > kTail) err = "..." + err.substr(err.size() - kTail);
    return "range-rivals " +
           (exitCode_ ? "exited with " + std::to_string(*exitCode_)
                      : std::string("is still running")) +
           "\n--- stdout\n" + Stdout() + "--- stderr (tail)\n" + err + "--- in " + folder_.string();
}

}  // namespace rr::e2e
