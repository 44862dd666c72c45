/*
 * Validates and stores a clip's samples and gives the clip a process-wide number, by which the
 * mixer caches its uploaded buffer.
 */
#include "platform/audio/AudioClip.h"

#include <atomic>
#include <stdexcept>

#include <fmt/format.h>

namespace rr {

namespace {
// Atomic, so clips built on different threads still get distinct numbers.
std::atomic<uint64_t> g_nextClipId{1};
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
    if (sampleRate < 8000 || sampleRate > 192000)
        throw std::invalid_argument(
            fmt::format("sound '{}': sample rate {} is not in 8000..192000", name_, sampleRate));
    id_ = g_nextClipId++;
}

}  // namespace rr
