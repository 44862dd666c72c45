#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AdsNetwork.h"
#include "platform/services/PlatformInfo.h"

namespace rr {

// How the platform services of one run are set up (see InstallServices).
struct ServiceOptions {
    std::filesystem::path dataDir;           // --data-dir; empty: the default data folder
    std::filesystem::path remoteConfigFile;  // --remote-config; empty: every value its default
    std::filesystem::path traceFile;         // --trace; empty: no trace
    AdsOutcome adsOutcome = AdsOutcome::Finished;  // --ads
    bool interstitialReady = true;                 // --interstitial ready|none
    float adSeconds = 5.0f;                        // --ad-seconds, length of a shown ad
    std::string launchNotificationJson;            // --launch-notification
    bool developmentRun = false;                   // --development-run on|off
    Platform platform = Platform::Android;         // --platform android|ios
    // Hand web links to the desktop's opener (windowed runs); headless runs only record them.
    bool systemOpener = false;
};

// One option of the command line. False with a one-line `error` when the
// name is not a service option or the value is bad; `value` is the text after
// the option (or after its '=').
bool ParseServiceOption(std::string_view name, std::string_view value, ServiceOptions& options,
                        std::string& error);
bool IsServiceOption(std::string_view name);
// Every service option takes a value.
const std::vector<std::string_view>& ServiceOptionNames();
// The lines of --help for these options.
std::string ServiceOptionsHelp();

}  // namespace rr
