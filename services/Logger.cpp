/*
 * Keeps one process-wide check in a function-local static; each log call asks it afresh and passes
 * its text to the engine log only when it answers true.
 */
#include "services/Logger.h"

#include <utility>

#include "platform/core/Log.h"

namespace Zorvad {

namespace {
Logger::EnabledProvider& Provider() {
    static Logger::EnabledProvider provider;
    return provider;
}
}  // namespace

Logger::EnabledProvider Logger::SetEnabledProvider(EnabledProvider provider) {
    return std::exchange(Provider(), std::move(provider));
}

bool Logger::Enabled() {
    const auto& p = Provider();
    // Calling an empty std::function would throw, so emptiness is tested first.
    return p && p();
}

void Logger::Log(std::string_view key, std::string_view text) {
    if (Enabled()) rr::Log::Infof("[ZRV-{}] {}", key, text);
}

void Logger::Log(std::string_view text) {
    if (Enabled()) rr::Log::Infof("[ZRV] {}", text);
}

void Logger::Error(std::string_view /*key*/, std::string_view text) {
    if (Enabled()) rr::Log::Errorf("[ZRV] {}", text);
}

}  // namespace Zorvad
