#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace rr {

// The game's sound effects, synthesised at start-up (no recorded assets):
// "shot", "shotHeavy", "hit", "wood", "metal", "glass", "coin", "click",
// "whoosh", "reload", "bulletPut", "win", "lose".
class SoundLibrary {
  public:
    static constexpr int kSampleRate = 44100;

    // Makes every effect; deterministic, the same samples each run.
    SoundLibrary();

    // Throws ContentError naming the sound when there is no such effect.
    std::shared_ptr<AudioClip> Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace rr
