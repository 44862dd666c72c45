#include "app/GameApp.h"

#include <fmt/format.h>

#include "app/EngineSetup.h"
#include "app/WindowRunner.h"
#include "content/GameScene.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/time/Engine.h"

namespace rr {

namespace {

int RunHeadless(Engine& engine, const Options& options) {
    // Without limits a headless run plays a short stretch and says so.
    const double seconds = options.seconds.value_or(options.frames ? 0.0 : 5.0);
    if (options.frames)
        engine.RunFrames(*options.frames);
    else
        engine.RunSeconds(seconds);
    fmt::print("range-rivals: ran {} frames ({:.2f} s of game time) headless with seed {}\n",
               engine.framesRun(), engine.clock.time + engine.clock.deltaTime, options.seed);
    return 0;
}

}  // namespace

int RunGame(const Options& options) {
    Engine engine(options.seed);
    ServiceOptions services = options.services;
    services.systemOpener = !options.headless;
    std::string error;
    if (!InstallServices(engine, services, &error)) {
        fmt::print(stderr, "range-rivals: {}\n", error);
        return 2;
    }
    InstallEngineSystems(engine);

    std::unique_ptr<WindowRunner> window;
    if (!options.headless) {
        window = std::make_unique<WindowRunner>(engine);
        std::string reason;
        if (!window->Open(options.window, reason)) {
            fmt::print("range-rivals: no window ({}); running headless instead\n", reason);
            window.reset();
        }
    }

    BuildGameScene(engine);
    engine.scene().Load();

    if (!window) {
        if (!options.window.screenshot.empty())
            fmt::print(stderr, "range-rivals: --screenshot needs a window; none was written\n");
        return RunHeadless(engine, options);
    }
    WindowRunner::Limits limits;
    limits.frames = options.frames;
    limits.seconds = options.seconds;
    if (!window->Run(limits, error)) {
        fmt::print(stderr, "range-rivals: {}\n", error);
        return 1;
    }
    fmt::print("range-rivals: played {} frames in a window{}\n", window->framesRun(),
               window->closedByPlayer() ? " until it was closed" : "");
    return 0;
}

}  // namespace rr
