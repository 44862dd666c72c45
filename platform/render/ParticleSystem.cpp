/*
 * Emits bursts of particles, ages and moves them each frame, and reports the box around them.
 * Play() appends to the live particles, so bursts can overlap, and OnFrame() removes the expired
 * ones.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Engine.h"

namespace rr {

void ParticleSystem::Play() {
    ++playCount_;
    if (!gameObject()) return;
    const Transform& t = gameObject()->transform();
    const Vec3 scale = glm::abs(t.lossyScale());
    // The mean of the three absolute scales: (1, 2, 3) gives 2.
    const float k = (scale.x + scale.y + scale.z) / 3.0f;
    const Vec3 origin = t.position();
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    const Vec3 dir = glm::length(direction) > 0 ? glm::normalize(direction) : Vec3{0, 0, 0};
    const int count = std::max(0, burstCount);
    particles_.reserve(particles_.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Vec3 r{u(rng_), u(rng_), u(rng_)};
        // A vector this short has no usable direction to normalize.
        if (glm::length(r) < 1e-3f) r = {0, 1, 0};
        r = glm::normalize(r);
        Vec3 d = glm::length(dir) > 0 ? dir + r * spread : r;
        // With spread 1, an r opposite to dir cancels it to nearly zero.
        if (glm::length(d) < 1e-3f) d = r;
        d = glm::normalize(d);
        const float s = speed * (1.0f + speedJitter * u(rng_)) * k;
        // The lifetime factor runs from 0.75 to 1.25, so 0.8 seconds becomes 0.6 to 1.0.
        particles_.push_back(
            {origin, d * s, 0.0f, lifetime * (0.75f + 0.25f * (u(rng_) + 1)), size * k});
    }
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    // A lifetime of zero gives the end colour instead of dividing by zero.
    const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return Color::Lerp(startColor, endColor, t);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnFrame() {
    if (particles_.empty()) return;
    const float dt = engine().clock.deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this frame's gravity already affects the move.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Bounds ParticleSystem::worldBounds() const {
    if (particles_.empty())
        return gameObject() ? Bounds{gameObject()->transform().position(), {0, 0, 0}} : Bounds{};
    Bounds b{particles_[0].position, {0, 0, 0}};
    for (const Particle& p : particles_) b.Encapsulate(p.position);
    return b;
}

}  // namespace rr
