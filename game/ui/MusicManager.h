#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

namespace rr {

class AudioClip;
class AudioSource;

// The music: one loop on the menus and another in a level, switched when the
// game moves between them. It plays through the mixer like every sound, so
// the sound switch (the master volume) silences it too.
class MusicManager : public Component, public Singleton<MusicManager> {
  public:
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> menuLoop;
    std::shared_ptr<AudioClip> playLoop;

    void OnCreate() override;
    void OnFrame() override;

    // The loop that belongs to the game's state now (null without a game).
    const AudioClip* Wanted() const;
    const AudioClip* playing() const { return playing_; }

  private:
    const AudioClip* playing_ = nullptr;
};

}  // namespace rr
