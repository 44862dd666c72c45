#include "platform/audio/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "platform/core/Log.h"

namespace rr {

namespace {

// The library's handler type: where, which error, then a printf format.
using Handler = void (*)(const char* file, int line, const char* function, int err,
                         const char* format, ...);
using SetHandler = int (*)(Handler);

void ToLog(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    Log::Infof("ALSA {}:{} {}: {}{}", file ? file : "?", line, function ? function : "?", text,
               err ? fmt::format(" (error {})", err) : std::string());
}

}  // namespace

bool AlsaMessages::RouteToLog() {
    // OpenAL opens the same library by name later; this handle keeps it loaded
    // so the handler set here is the one it meets.
    static const bool routed = [] {
        void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!lib) return false;
        auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
        return set && set(&ToLog) == 0;
    }();
    return routed;
}

}  // namespace rr
