/*
 * Mixes clips through a fixed pool of OpenAL sources. OpenDevice creates the pool, Play picks a
 * source and returns a numbered handle, and Stop and IsPlaying act only while that handle still
 * matches the source's latest play. Samples are uploaded once per clip and kept until CloseDevice.
 * Without a device the calls still keep the volume and the play counts but make no sound.
 */
#include "platform/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/AlsaMessages.h"
#include "platform/core/Log.h"

namespace rr {

namespace {
constexpr int kVoices = 24;
// Shared by all mixers in the process, so the warning appears once even after repeated attempts.
bool g_fallbackLogged = false;
}  // namespace

AudioSystem::~AudioSystem() {
    CloseDevice();
}

namespace {
// True when the machine plainly has no way to play sound (no card, no sound
// server); asking OpenAL anyway only fills the console with driver noise.
bool NoSoundOutput() {
    // A configured or running sound server counts as output even on a machine without a card of
    // its own.
    if (std::getenv("PULSE_SERVER")) return false;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR");
        run && std::filesystem::exists(std::filesystem::path(run) / "pulse" / "native"))
        return false;
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    // An unreadable card list proves nothing, so OpenAL is still asked; only the explicit "no
    // soundcards" line rules sound out.
    if (!cards || !std::getline(cards, first)) return false;
    return first.find("no soundcards") != std::string::npos;
}
}  // namespace

bool AudioSystem::OpenDevice() {
    if (device_) return true;
    if (NoSoundOutput()) {
        if (!g_fallbackLogged) {
            Log::Warn("audio: this machine has no sound output; playing silently");
            g_fallbackLogged = true;
        }
        return false;
    }
    // Our own one-line warning says all a player needs when there is no device.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // The handler must be in place before the device is opened, since opening is what makes the
    // library print.
    AlsaMessages::RouteToLog();
    ALCdevice* dev = alcOpenDevice(nullptr);
    ALCcontext* ctx = dev ? alcCreateContext(dev, nullptr) : nullptr;
    // The members are set only after all three steps succeed; a failure frees the context before
    // its device and leaves the mixer silent.
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        if (ctx) alcDestroyContext(ctx);
        if (dev) alcCloseDevice(dev);
        if (!g_fallbackLogged) {
            Log::Warn("audio: no sound device could be opened; playing silently");
            g_fallbackLogged = true;
        }
        return false;
    }
    device_ = dev;
    context_ = ctx;
    sources_.assign(kVoices, 0);
    generations_.assign(kVoices, 0);
    looping_.assign(kVoices, false);
    alGenSources(kVoices, sources_.data());
    // Relative sources at the default position sit on the listener, so sounds have no distance or
    // direction.
    for (unsigned s : sources_) alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    // Applies a volume that was set while no device was open.
    alListenerf(AL_GAIN, master_);
    return true;
}

void AudioSystem::CloseDevice() {
    if (!device_) return;
    // The order matters: OpenAL refuses to delete a buffer still attached to a source, so sources
    // go first. The context must stay current for these calls and be released before the device
    // closes.
    alSourceStopv(static_cast<ALsizei>(sources_.size()), sources_.data());
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b);
    buffers_.clear();
    sources_.clear();
    generations_.clear();
    looping_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
    context_ = nullptr;
    device_ = nullptr;
}

void AudioSystem::SetMasterVolume(float volume) {
    // Clamping does not remove NaN, so a non-finite volume becomes silence.
    master_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (device_) alListenerf(AL_GAIN, master_);
}

// Uploads a clip on its first play and reuses the buffer afterwards. The key is the clip's number,
// so two clips sharing a name keep separate buffers.
unsigned AudioSystem::Buffer(const AudioClip& clip) {
    auto it = buffers_.find(clip.id());
    if (it != buffers_.end()) return it->second;
    ALuint b = 0;
    alGenBuffers(1, &b);
    alBufferData(b, AL_FORMAT_MONO16, clip.samples().data(),
                 static_cast<ALsizei>(clip.samples().size() * sizeof(int16_t)), clip.sampleRate());
    buffers_[clip.id()] = b;
    return b;
}

AudioSystem::Voice AudioSystem::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    // Counted before the device check, so the totals do not depend on sound being available.
    ++playsStarted_;
    ++playsByClip_[clip.name()];
    if (!device_ || clip.samples().empty()) return {};
    // A free voice, else the next one round that plays no loop (the oldest sound is cut).
    const uint32_t n = static_cast<uint32_t>(sources_.size());
    uint32_t pick = n;
    // The search starts after the voice used last and wraps: with 24 voices and nextVoice_ at 22
    // it tries 22, 23, 0, 1 and so on. `pick == n` means none found yet.
    for (uint32_t k = 0; k < n && pick == n; ++k) {
        const uint32_t i = (nextVoice_ + k) % n;
        ALint state = 0;
        alGetSourcei(sources_[i], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) pick = i;
    }
    for (uint32_t k = 0; k < n && pick == n; ++k)
        if (!looping_[(nextVoice_ + k) % n]) pick = (nextVoice_ + k) % n;
    // When all voices are playing loops, the next one in turn is cut after all.
    if (pick == n) pick = nextVoice_;
    nextVoice_ = (pick + 1) % static_cast<uint32_t>(sources_.size());
    const ALuint s = sources_[pick];
    // OpenAL does not let the buffer of a playing source be replaced, so it is stopped first.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(Buffer(clip)));
    alSourcef(s, AL_GAIN, std::isfinite(volume) ? std::max(volume, 0.0f) : 0.0f);
    alSourcef(s, AL_PITCH, std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 4.0f) : 1.0f);
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    looping_[pick] = loop;
    alSourcePlay(s);
    // Each new play on a voice outdates earlier handles: after reuse, {5, 3} no longer matches {5,
    // 4}.
    ++generations_[pick];
    // The index is stored plus one, so a default Voice with index 0 means no voice.
    return {pick + 1, generations_[pick]};
}

void AudioSystem::Stop(Voice v) {
    if (!device_ || v.index == 0 || v.index > sources_.size()) return;
    // The sound this handle stood for has been replaced; stopping now would cut someone else's.
    if (generations_[v.index - 1] != v.generation) return;
    alSourceStop(sources_[v.index - 1]);
    looping_[v.index - 1] = false;
}

uint64_t AudioSystem::PlaysOf(const std::string& clipName) const {
    auto it = playsByClip_.find(clipName);
    // Uses find, so asking about an unknown name does not add an entry.
    return it == playsByClip_.end() ? 0 : it->second;
}

bool AudioSystem::IsPlaying(Voice v) const {
    if (!device_ || v.index == 0 || v.index > sources_.size()) return false;
    if (generations_[v.index - 1] != v.generation) return false;
    ALint state = 0;
    alGetSourcei(sources_[v.index - 1], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace rr
