/*
 * Checks which links UrlOpener hands on and what it records of them. The first test swaps in a
 * fake system opener and runs a table of links through Open(); the headless one turns launching
 * off with the constructor's second argument. The last two change PATH so that xdg-open is either
 * a script in a temp folder or nowhere to be found, and they put PATH back before checking the
 * outcome.
 */
#include "platform/services/UrlOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/PlatformInfo.h"
#include "platform/services/Trace.h"
#include "platform/storage/Files.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

TEST(UrlOpener, OnlyWebLinksReachTheSystemOpener) {
    LogCapture log;
    Trace trace;
    UrlOpener opener(trace);
    std::vector<std::string> handed;
    opener.SetSystemOpener([&](const std::string& url) {
        handed.push_back(url);
        return true;
    });
    struct Case {
        std::string url;
        bool opened;
    } cases[] = {
        {"https://example.com/game", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {PlatformInfo{}.StorePageLink(), false},
        {"market://details?id=com.rangerivals.game", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm -rf ~", false},
        {"--help https://example.com", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the size checked below counts what this one link caused.
        handed.clear();
        auto result = opener.Open(c.url);
        EXPECT_EQ(result == UrlOpener::Result::Opened, c.opened) << c.url;
        EXPECT_EQ(handed.size(), c.opened ? 1u : 0u) << c.url;
        if (c.opened) {
            EXPECT_EQ(handed[0], c.url);
        }
    }
    ASSERT_EQ(opener.history().size(), std::size(cases));
    // Entry 3 is the store page link of a default PlatformInfo, so this also pins its exact text.
    // A refused link still enters the history, marked Recorded.
    EXPECT_EQ(opener.history()[3].url, "market://details?id=com.rangerivals.game");
    EXPECT_EQ(opener.history()[3].result, UrlOpener::Result::Recorded);
}

TEST(UrlOpener, HeadlessRunsOnlyRecordWebLinks) {
    Trace trace;
    UrlOpener opener(trace, false);
    EXPECT_EQ(opener.Open("https://example.com"), UrlOpener::Result::Recorded);
    EXPECT_EQ(opener.history().size(), 1u);
}

// The real opener gets the link as one argument, untouched by any shell.
TEST(UrlOpener, TheSystemOpenerGetsTheLinkAsOneArgumentWithoutAShell) {
    TempFolder dir;
    const auto bin = dir / "bin";
    const auto seen = dir / "seen.txt";
    const auto pwned = dir / "pwned";
    // The script writes its argument count and first argument to a side file and then renames it,
    // so the wait below cannot see seen.txt half written.
    ASSERT_TRUE(WriteFileAtomically(
        bin / "xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + seen.string() +
                              ".tmp'\nmv '" + seen.string() + ".tmp' '" + seen.string() + "'\n"));
    ::chmod((bin / "xdg-open").c_str(), 0755);

    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    ::setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
    // A shell would run the $( ) part and create the pwned file. ${IFS} gives that command its
    // space without putting one in the link.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + pwned.string() + ")&x=`id`;";
    const bool started = UrlOpener::LaunchXdgOpen(url);
    ::setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(started);

    // The script runs in its own process, so wait for its file, at most 500 times 10 ms, about 5
    // seconds.
    for (int i = 0; i < 500 && !FileExists(seen); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadWholeFile(seen).value_or("<nothing>"), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

TEST(UrlOpener, NoOpenerOnThePathMeansTheLinkIsOnlyRecorded) {
    TempFolder dir;
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    ::setenv("PATH", dir.path().c_str(), 1);
    LogCapture log;
    Trace trace;
    UrlOpener opener(trace, true);
    auto result = opener.Open("https://example.com");
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(result, UrlOpener::Result::Recorded);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace rr
