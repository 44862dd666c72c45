#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include <fmt/format.h>

#include "platform/core/ContentError.h"

namespace rr {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr float kRate = static_cast<float>(SoundLibrary::kSampleRate);

// Builds `seconds` of sound from f(t, noise) in -1..1.
class Synth {
  public:
    explicit Synth(uint32_t seed) : rng_(seed) {}

    std::vector<int16_t> Make(float seconds, const std::function<float(float t, float noise)>& f) {
        const size_t n = static_cast<size_t>(seconds * kRate);
        std::vector<int16_t> out(n);
        std::uniform_real_distribution<float> u(-1.0f, 1.0f);
        for (size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kRate;
            float v = f(t, u(rng_));
            // Short fades at both ends keep clicks out of every effect.
            const float edge = std::min({1.0f, t / 0.002f, (seconds - t) / 0.004f});
            v = std::clamp(v * std::max(edge, 0.0f), -1.0f, 1.0f);
            out[i] = static_cast<int16_t>(v * 30000.0f);
        }
        return out;
    }

  private:
    std::minstd_rand rng_;
};

// One-pole low-pass, for darker noise.
struct LowPass {
    float a, y = 0;
    explicit LowPass(float cutoff) : a(1.0f - std::exp(-kTau * cutoff / kRate)) {}
    float operator()(float x) { return y += a * (x - y); }
};

float Env(float t, float decay) {
    return std::exp(-t / decay);
}

}  // namespace

SoundLibrary::SoundLibrary() {
    Synth s(20240611);
    auto add = [&](const char* name, std::vector<int16_t> samples) {
        clips_[name] = std::make_shared<AudioClip>(name, std::move(samples), kSampleRate);
    };
    {
        LowPass lp(3000);
        add("shot", s.Make(0.35f, [&](float t, float n) {
            const float crack = n * Env(t, 0.03f);
            const float body = lp(n) * Env(t, 0.12f) * 1.6f;
            const float thump = std::sin(kTau * (90 - 40 * t) * t) * Env(t, 0.08f);
            return 0.7f * crack + 0.6f * body + 0.8f * thump;
        }));
    }
    {
        LowPass lp(1500);
        add("shotHeavy", s.Make(0.5f, [&](float t, float n) {
            const float body = lp(n) * Env(t, 0.18f) * 2.0f;
            const float thump = std::sin(kTau * (70 - 30 * t) * t) * Env(t, 0.12f);
            return 0.5f * n * Env(t, 0.04f) + 0.6f * body + 0.9f * thump;
        }));
    }
    {
        LowPass lp(800);
        add("hit", s.Make(0.18f, [&](float t, float n) {
            return 1.4f * lp(n) * Env(t, 0.04f) + 0.6f * std::sin(kTau * 150 * t) * Env(t, 0.05f);
        }));
    }
    add("wood", s.Make(0.25f, [&](float t, float n) {
        return 0.8f * std::sin(kTau * 420 * t) * Env(t, 0.05f) +
               0.4f * std::sin(kTau * 910 * t) * Env(t, 0.03f) + 0.3f * n * Env(t, 0.01f);
    }));
    add("metal", s.Make(0.7f, [&](float t, float n) {
        float v = 0;
        const float partials[] = {1230, 1847, 2615, 3390};
        for (int k = 0; k < 4; ++k)
            v += std::sin(kTau * partials[k] * t) * Env(t, 0.25f / static_cast<float>(k + 1));
        return 0.35f * v + 0.3f * n * Env(t, 0.005f);
    }));
    add("glass", s.Make(0.5f, [&](float t, float n) {
        float v = 0;
        const float partials[] = {2900, 4100, 5300, 6650};
        for (int k = 0; k < 4; ++k)
            v += std::sin(kTau * partials[k] * t + static_cast<float>(k)) *
                 Env(t, 0.12f / static_cast<float>(k + 1));
        return 0.3f * v + 0.5f * n * Env(t, 0.05f);
    }));
    add("coin", s.Make(0.3f, [&](float t, float) {
        const float f = t < 0.07f ? 988.0f : 1319.0f;
        const float sq = std::sin(kTau * f * t) > 0 ? 1.0f : -1.0f;
        return 0.35f * sq * Env(t < 0.07f ? t : t - 0.07f, 0.08f);
    }));
    add("click", s.Make(0.04f, [&](float t, float n) {
        return 0.6f * std::sin(kTau * 2200 * t) * Env(t, 0.006f) + 0.3f * n * Env(t, 0.002f);
    }));
    {
        LowPass lp(1200);
        add("whoosh", s.Make(0.45f, [&](float t, float n) {
            const float swell = std::sin(3.14159f * t / 0.45f);
            return 1.5f * lp(n) * swell * swell;
        }));
    }
    add("reload", s.Make(0.3f, [&](float t, float n) {
        const float a =
            0.5f * n * Env(t, 0.008f) + 0.5f * std::sin(kTau * 1800 * t) * Env(t, 0.01f);
        const float t2 = t - 0.15f;
        const float b =
            t2 > 0 ? 0.6f * n * Env(t2, 0.01f) + 0.5f * std::sin(kTau * 1200 * t2) * Env(t2, 0.015f)
                   : 0.0f;
        return a + b;
    }));
    add("bulletPut", s.Make(0.12f, [&](float t, float n) {
        return 0.6f * std::sin(kTau * 2600 * t) * Env(t, 0.02f) + 0.3f * n * Env(t, 0.004f);
    }));
    add("win", s.Make(0.9f, [&](float t, float) {
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
        const int k = std::min(3, static_cast<int>(t / 0.15f));
        const float lt = t - 0.15f * static_cast<float>(k);
        return 0.4f * std::sin(kTau * notes[k] * t) * Env(lt, k == 3 ? 0.3f : 0.12f);
    }));
    add("lose", s.Make(0.9f, [&](float t, float) {
        const float f = 392.0f * std::pow(0.5f, t / 0.9f);
        return 0.4f * std::sin(kTau * f * t) * Env(t, 0.5f);
    }));
}

std::shared_ptr<AudioClip> SoundLibrary::Get(std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) throw ContentError(fmt::format("no sound effect named '{}'", name));
    return it->second;
}

bool SoundLibrary::Has(std::string_view name) const {
    return clips_.find(name) != clips_.end();
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [n, c] : clips_) out.push_back(n);
    return out;
}

}  // namespace rr
