#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/Renderer.h"

namespace rr {

// A burst of small glowing quads. Every Play() emits a fresh burst at the
// object's current position; the object's scale scales size and speed (the
// doubled money burst). Particles live in world space and fall with gravity.
class ParticleSystem : public Renderer {
  public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
    };

    int burstCount = 20;
    float speed = 3.0f;
    float speedJitter = 0.5f;  // fraction of speed varied at random
    float lifetime = 0.8f;
    float size = 0.15f;
    float gravity = 4.0f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    bool playOnEnable = false;
    // Direction the burst favours (world space); a zero vector bursts all round.
    Vec3 direction{0, 1, 0};
    float spread = 1.0f;  // 0 = straight along direction, 1 = full sphere

    void Play();
    void Stop() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }
    int playCount() const { return playCount_; }
    const std::vector<Particle>& particles() const { return particles_; }
    Color ColorAt(const Particle& p) const;

    void OnEnable() override;
    void OnFrame() override;
    Bounds worldBounds() const override;

  private:
    std::vector<Particle> particles_;
    std::minstd_rand rng_{12345};  // its own stream: effects never shift the game's randomness
    int playCount_ = 0;
};

}  // namespace rr
