#pragma once
#include <string>
#include <string_view>

namespace rr {

enum class Platform { Android, IOS };

inline const char* PlatformName(Platform p) {
    return p == Platform::IOS ? "ios" : "android";
}

// What the game may ask about the device it runs on. Screen size and dpi live
// in platform/core/Screen.h; everything here is settable for tests.
struct PlatformInfo {
    Platform platform = Platform::Android;
    // A development run: ads are simulated, rewarded ads finish at once, no
    // banners, interstitials are only logged.
    bool developmentRun = false;
    // The application's package identifier, used for its store page.
    std::string packageId = "com.rangerivals.game";
    std::string appVersion = "0.1.0";
    // The device's decimal separator, for texts like "0:12.3".
    char decimalSeparator = '.';

    std::string StorePageLink() const { return "market://details?id=" + packageId; }
};

}  // namespace rr
