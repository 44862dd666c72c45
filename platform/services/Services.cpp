/*
 * Builds the services of a run on the engine in dependency order and passes each the options that
 * concern it. The trace is made first and handed to the services that report through it, and
 * Analytics is in turn handed to Attribution. The data folder is settled before the settings store
 * and the analytics file take their paths from it. A trace that fails to open changes the return
 * value but does not cut the installation short.
 */
#include "platform/services/Services.h"

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Haptics.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"

namespace rr {

bool InstallServices(Engine& engine, const ServiceOptions& options, std::string* error) {
    // The trace comes first so that it outlives everything that writes to it
    // (a caller that listens to it from the first line may have added it).
    Trace& trace = engine.Get<Trace>() ? *engine.Get<Trace>() : engine.Add<Trace>(&engine);
    // Only the trace can turn this false; the steps below run either way.
    bool ok = true;
    if (!options.traceFile.empty()) {
        std::string why;
        if (!trace.Open(options.traceFile, &why)) {
            ok = false;
            Log::Errorf("no trace: {}", why);
            if (error) *error = why;
        }
    }

    PlatformInfo& info = engine.Add<PlatformInfo>();
    info.platform = options.platform;
    info.developmentRun = options.developmentRun;

    // Must come before DataFolder() is asked, or the settings and analytics files would land in
    // the folder chosen earlier or the default one.
    if (!options.dataDir.empty()) SetDataFolder(options.dataDir);
    const std::filesystem::path folder = DataFolder();
    // Also true without a trace file when a line tap was set on a trace the caller added
    // beforehand.
    if (trace.enabled())
        trace.Write("run", {{"data_dir", folder.string()},
                            {"platform", PlatformName(info.platform)},
                            {"development_run", info.developmentRun},
                            {"ads", AdsNetwork::Name(options.adsOutcome)},
                            {"interstitial", options.interstitialReady ? "ready" : "none"},
                            {"screen", {Screen::width, Screen::height, Screen::dpi}}});

    SettingsStore& settings = engine.Add<SettingsStore>(folder / "settings.db");
    // Attached as soon as the store exists, so that writes made by anything installed later are
    // traced too.
    trace.AttachSettings(settings);

    RemoteConfig& remote = engine.Add<RemoteConfig>(&trace);
    if (!options.remoteConfigFile.empty()) remote.LoadFile(options.remoteConfigFile);

    Analytics& analytics = engine.Add<Analytics>(trace, folder / "analytics.jsonl");
    engine.Add<Attribution>(analytics);

    // The single --ad-seconds value sets the length of both kinds of ad.
    AdsScript script;
    script.rewarded = options.adsOutcome;
    script.interstitialReady = options.interstitialReady;
    script.rewardedSeconds = options.adSeconds;
    script.interstitialSeconds = options.adSeconds;
    script.appVersion = info.appVersion;
    engine.Add<AdsNetwork>(trace, script);
    // Ads count down in real time, like the phone's ad overlay over a slowed game.
    engine.AddSystem(Phase::Input, [](Engine& e) {
        // Looked up on the engine each frame rather than captured, so the system holds no pointer
        // of its own to the service.
        if (auto* ads = e.Get<AdsNetwork>()) ads->Advance(e.clock.unscaledDeltaTime);
    });

    engine.Add<Haptics>(trace);
    Notifications& notifications = engine.Add<Notifications>(trace);
    if (!options.launchNotificationJson.empty())
        notifications.SetLaunchNotificationJson(options.launchNotificationJson);
    engine.Add<UrlOpener>(trace, options.systemOpener);
    return ok;
}

}  // namespace rr
