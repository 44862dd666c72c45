#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rr {

// Mono 16-bit samples. Shared by pointer between sources.
class AudioClip {
  public:
    // Throws std::invalid_argument for a sample rate outside 8000..192000.
    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate);

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    float length() const {
        return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_);
    }
    uint64_t id() const { return id_; }

  private:
    std::string name_;
    std::vector<int16_t> samples_;
    int sampleRate_;
    uint64_t id_;
};

}  // namespace rr
