#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameSteps.h"
#include "app/KillPoint.h"
#include "app/WindowRunner.h"
#include "platform/services/ServiceOptions.h"

namespace rr {

// What the player or a tool asked for on the command line.
struct Options {
    bool help = false;
    bool headless = false;
    bool verbose = false;  // every log line on stderr, not only warnings and errors
    std::optional<double> seconds;
    std::optional<uint64_t> frames;
    // Without --seed a run takes its seed from the clock (and says which).
    std::optional<uint64_t> seed;
    ServiceOptions services;  // data folder, remote config, trace, ads, ...
    WindowOptions window;     // --window, --screenshot
    int autoplay = 0;         // levels the bot plays; 0: a person plays
    float autoplaySkill = 0.8f;
    bool autoplayShop = false;        // the bot buys guns and skins when it can pay them
    float autoplayAds = 0.3f;         // share of won levels the bot claims through the ad
    FrameTime frameTime;              // headless steps (--frame-time)
    std::optional<KillPoint> killAt;  // --test-kill-at
    // Stored settings seeded before the game starts: key and the text value.
    std::vector<std::pair<std::string, std::string>> prefs;

    std::string recordFile;    // --record: the session is recorded here
    std::string replayFile;    // --replay: a recorded session is played back
    std::string reportBundle;  // --report-bundle: a bug report's folder
    // --screenshot-at FRAME FILE: a PNG of that frame (windowed runs).
    std::optional<uint64_t> screenshotAtFrame;
    std::string screenshotAtFile;
    bool windowGiven = false;  // --window was on the command line
    // The options that make up the game a recording carries: all but those
    // that only shape the run (see RecordedArgs).
    std::vector<std::string> gameArgs;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: print it and exit with code 2
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace rr
