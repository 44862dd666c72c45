/*
 * Gives the process an X display, either the one DISPLAY names or an Xvfb child that reports its
 * number over a pipe. A positive pid_ means that a child started here has yet to be reaped, and
 * Stop acts only then. Ensure edits the process environment, so it has to run before the code that
 * opens a display.
 */
#include "platform/render/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fmt/format.h>

extern char** environ;

namespace rr {

VirtualDisplay::~VirtualDisplay() {
    Stop();
}

bool VirtualDisplay::Ensure(std::string& error, const std::string& screen) {
    // The final 0 keeps a value that is already set.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (const char* d = std::getenv("DISPLAY"); d && *d) {
        display_ = d;
        return true;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        error = fmt::format("cannot start Xvfb: pipe: {}", std::strerror(errno));
        return false;
    }
    // The child inherits the write end under the same number, so this text is valid there too.
    const std::string fdArg = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fdArg, "-screen", "0",
                                     screen, "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed the child holds the write end, so its exit ends the read at once
    // rather than at the deadline.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        error = fmt::format("cannot start Xvfb (install the xvfb package): {}", std::strerror(rc));
        return false;
    }
    pid_ = pid;
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char buf[32];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
            // The number may arrive in pieces; the newline marks it complete.
            if (number.find('\n') != std::string::npos) break;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // The child is reaped, so its pid must not be signalled by Stop later.
            pid_ = -1;
            break;
        }
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
        Stop();
        error = "Xvfb started but never reported a display";
        return false;
    }
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    return true;
}

void VirtualDisplay::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Allows about one second, 50 waits of 20 ms, before SIGKILL.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        usleep(20000);
    }
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    // Reached only when a server was started here, so a DISPLAY set from outside is left alone.
    unsetenv("DISPLAY");
}

}  // namespace rr
