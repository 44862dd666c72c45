#include "app/GameApp.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/time/Engine.h"

namespace rr {

int RunGame(const Options& options) {
    Engine engine(options.seed);
    std::string error;
    if (!InstallServices(engine, options.services, &error)) {
        fmt::print(stderr, "range-rivals: {}\n", error);
        return 2;
    }
    engine.scene().Load();
    // No window exists yet: every run is headless at the fixed step.
    const double seconds = options.seconds.value_or(options.frames ? 0.0 : 5.0);
    if (options.frames)
        engine.RunFrames(*options.frames);
    else
        engine.RunSeconds(seconds);
    fmt::print("range-rivals: ran {} frames ({:.2f} s of game time) headless with seed {}\n",
               engine.framesRun(), engine.clock.time + engine.clock.deltaTime, options.seed);
    return 0;
}

}  // namespace rr
