/*
 * Looks up the engine's render settings, adding a default set when absent.
 */
#include "platform/render/RenderSettings.h"

#include "platform/time/Engine.h"

namespace rr {

RenderSettings& RenderSettings::Of(Engine& engine) {
    if (auto* s = engine.Get<RenderSettings>()) return *s;
    return engine.Add<RenderSettings>();
}

}  // namespace rr
