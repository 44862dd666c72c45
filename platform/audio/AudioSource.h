#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Component.h"

namespace rr {

// Plays clips for its object. Calls on an inactive or disabled source are
// ignored; without an AudioSystem or a device they are silent but counted.
class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    // Plays the source's own clip, replacing what it played before.
    void Play();
    void Stop();
    // Plays `c` over whatever is already playing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.0f);
    bool isPlaying() const;

    // Plays asked for while active, with or without sound.
    int playCount() const { return playCount_; }
    const AudioClip* lastClip() const { return lastClip_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    AudioSystem* system() const;
    void Started(const AudioClip& c);

    AudioSystem::Voice voice_;
    double silentUntil_ = 0;  // estimate of the clip's end when nothing is heard
    bool loopingSilently_ = false;
    int playCount_ = 0;
    const AudioClip* lastClip_ = nullptr;
};

}  // namespace rr
