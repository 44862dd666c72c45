#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rr {

class Trace;

// Opening links (the store page). Every link is recorded and traced; only a
// well-formed http or https link is handed to the system opener, as a single
// argument of xdg-open started without a shell. "market://" links and
// anything else stay recorded only.
class UrlOpener {
  public:
    enum class Result { Opened, Recorded };
    struct Entry {
        std::string url;
        Result result;
    };
    // Starts the system opener for `url`; true when it started.
    using SystemOpener = std::function<bool(const std::string& url)>;

    // `useSystemOpener` false (headless runs, tests): web links are recorded only.
    explicit UrlOpener(Trace& trace, bool useSystemOpener = false);

    Result Open(std::string_view url);

    // Replaces the system opener (tests see what would be opened).
    void SetSystemOpener(SystemOpener opener);
    const std::vector<Entry>& history() const { return history_; }

    // http:// or https:// followed by a host, with no spaces or control characters.
    static bool IsWebLink(std::string_view url);
    // xdg-open found on PATH, started without a shell and left to run on its own.
    static bool LaunchXdgOpen(const std::string& url);

  private:
    Trace& trace_;
    SystemOpener opener_;
    std::vector<Entry> history_;
};

}  // namespace rr
