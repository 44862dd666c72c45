#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace rr {

class Engine;

// The engine-wide mixer. It starts silent: only OpenDevice() (called by the
// windowed runner, never headless) reaches the sound card through OpenAL.
// When no device can be opened it stays silent and says so once. Everything
// else (sources, volumes, play counts) behaves the same with or without sound.
class AudioSystem {
  public:
    AudioSystem() = default;
    explicit AudioSystem(Engine&) {}
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when a device is open; false (silent fallback) otherwise.
    bool OpenDevice();
    void CloseDevice();
    bool hasDevice() const { return device_ != nullptr; }

    // 0 silences everything, 1 is full volume.
    void SetMasterVolume(float volume);
    float masterVolume() const { return master_; }

    struct Voice {
        uint32_t index = 0;
        uint32_t generation = 0;
    };
    // Starts a clip on a free voice; overlapping plays each get their own.
    Voice Play(const AudioClip& clip, float volume, float pitch, bool loop = false);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;

    // Plays started since creation, with or without a device: in all, and of
    // the clips of one name.
    uint64_t playsStarted() const { return playsStarted_; }
    uint64_t PlaysOf(const std::string& clipName) const;
    const std::unordered_map<std::string, uint64_t>& playsByClip() const { return playsByClip_; }

  private:
    unsigned Buffer(const AudioClip& clip);

    void* device_ = nullptr;
    void* context_ = nullptr;
    float master_ = 1.0f;
    std::vector<unsigned> sources_;
    std::vector<uint32_t> generations_;
    std::vector<bool> looping_;  // a loop (the music) is never cut for a new sound
    std::unordered_map<uint64_t, unsigned> buffers_;
    uint32_t nextVoice_ = 0;
    uint64_t playsStarted_ = 0;
    std::unordered_map<std::string, uint64_t> playsByClip_;
};

}  // namespace rr
