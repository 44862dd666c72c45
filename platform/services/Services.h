#pragma once
#include <string>

#include "platform/services/ServiceOptions.h"

namespace rr {

class Engine;

// Creates every platform service of a run on `engine`, reachable with
// engine.Get<T>(): Trace, PlatformInfo, SettingsStore, RemoteConfig,
// Analytics, Attribution, AdsNetwork, Haptics, Notifications, UrlOpener; and
// hooks the ads countdown into the input phase of the frame. Returns false
// (with the reason) when the trace file cannot be written; everything else is
// installed all the same, with the trace off. Other bad input (remote config,
// a damaged settings database) is logged and never stops the run.
bool InstallServices(Engine& engine, const ServiceOptions& options, std::string* error = nullptr);

}  // namespace rr
