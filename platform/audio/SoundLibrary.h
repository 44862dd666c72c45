#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace rr {

// The game's sound effects and music loops, synthesised at start-up (no
// recorded assets): "shot", "shotHeavy", "hit", "wood", "metal", "glass",
// "coin", "click", "button", "whoosh", "reload", "bulletPut", "win", "lose",
// "multiplier", and the loops "musicMenu" and "musicPlay".
class SoundLibrary {
  public:
    static constexpr int kSampleRate = 44100;
    // Every clip peaks just under full scale; the master volume of the sound
    // switch (at most 0.6) and the sources' volumes leave the mix its headroom.
    static constexpr float kPeak = 0.98f;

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
