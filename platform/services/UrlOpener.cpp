/*
 * Decides what happens to a link: Open checks it, hands a web link to the opener if one is set,
 * then adds it to the history and the trace with the result. The opener is a replaceable function,
 * and LaunchXdgOpen is the one installed on request. A link that is refused, or whose opener
 * fails, still ends up in the history as Recorded.
 */
#include "platform/services/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/services/Trace.h"

namespace rr {
namespace {

// Only `s` is lowered, and only its ASCII letters, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Returns the first executable match in PATH order, or an empty string. Empty entries are skipped:
// "/a::/b" tries /a and then /b.
std::string FindOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!rest.empty()) {
        size_t colon = rest.find(':');
        std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

const char* ResultName(UrlOpener::Result r) {
    return r == UrlOpener::Result::Opened ? "opened" : "recorded";
}

}  // namespace

// Without the flag `opener_` stays empty, which Open takes as record only.
UrlOpener::UrlOpener(Trace& trace, bool useSystemOpener) : trace_(trace) {
    if (useSystemOpener) opener_ = &UrlOpener::LaunchXdgOpen;
}

void UrlOpener::SetSystemOpener(SystemOpener opener) {
    opener_ = std::move(opener);
}

bool UrlOpener::IsWebLink(std::string_view url) {
    size_t start;
    if (StartsWithNoCase(url, "https://"))
        start = 8;
    else if (StartsWithNoCase(url, "http://"))
        start = 7;
    else
        return false;
    if (url.size() <= start || url[start] == '/') return false;
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and fail
    // the test as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::LaunchXdgOpen(const std::string& url) {
    // Resolved before forking: the child only calls fork, execv and _exit.
    const std::string program = FindOnPath("xdg-open");
    if (program.empty()) return false;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The grandchild runs the opener; the child exits at once so the game
        // never has to reap it.
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(program.c_str(), argv);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait; retrying collects the child, which would otherwise stay
    // behind as a zombie.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit status 0 means the second fork worked; what xdg-open does afterwards is not waited for.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

UrlOpener::Result UrlOpener::Open(std::string_view url) {
    Result result = Result::Recorded;
    std::string text(url);
    // The check comes first, so an opener, even a replaced one, is never called with anything but
    // a web link.
    if (IsWebLink(url) && opener_) {
        if (opener_(text))
            result = Result::Opened;
        else
            Log::Warnf("could not open {} in the system browser; it was recorded", text);
    }
    history_.push_back({text, result});
    if (trace_.enabled()) trace_.Write("url", {{"url", text}, {"result", ResultName(result)}});
    return result;
}

}  // namespace rr
