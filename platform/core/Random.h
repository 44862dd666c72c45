#pragma once
#include <cstdint>
#include <random>

namespace rr {

// The one seeded generator of the engine (--seed), so runs can be replayed.
// Distributions are written out here so that a seed gives the same numbers on
// every standard library.
class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed) {
        seed_ = seed;
        gen_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
    }
    uint64_t seed() const { return seed_; }

    // Integer in [lo, hi); lo when the range is empty.
    int Range(int lo, int hi);
    // Float in [lo, hi].
    float Range(float lo, float hi);
    // Float in [0, 1].
    float Value();

  private:
    std::mt19937 gen_;
    uint64_t seed_ = 1;
};

}  // namespace rr
