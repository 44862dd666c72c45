/*
 * Synthesises all sound effects and two music loops from formulas when the library is constructed,
 * so no audio files are read. Effects are functions of time and noise sampled by Synth; music is
 * notes and drum hits summed by Loop into a buffer that wraps at its end. Both pass through
 * Normalised before becoming shared clips stored by name. Effects and music use separate sample
 * rates, and each clip must be stored with the rate it was built at.
 */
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
// The effects' rate; music code must use kMusicRate instead.
constexpr float kRate = static_cast<float>(SoundLibrary::kSampleRate);

// Declared early because Synth uses it before its definition.
std::vector<int16_t> Normalised(const std::vector<float>& in);

// Builds `seconds` of sound from f(t, noise) in -1..1.
class Synth {
  public:
    explicit Synth(uint32_t seed) : rng_(seed) {}

    // Calls `f` once per sample in time order, which is what lets an effect keep filter state
    // between calls.
    std::vector<int16_t> Make(float seconds, const std::function<float(float t, float noise)>& f) {
        const size_t n = static_cast<size_t>(seconds * kRate);
        std::vector<float> out(n);
        std::uniform_real_distribution<float> u(-1.0f, 1.0f);
        for (size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kRate;
            // Short fades at both ends keep clicks out of every effect.
            const float edge = std::min({1.0f, t / 0.002f, (seconds - t) / 0.004f});
            // The fade is 0.5 both 1 ms after the start and 2 ms before the end. Noise is drawn
            // even when an effect ignores it, so an effect advances the generator by its sample
            // count alone.
            out[i] = f(t, u(rng_)) * std::max(edge, 0.0f);
        }
        return Normalised(out);
    }

  private:
    std::minstd_rand rng_;
};

// One-pole low-pass, for darker noise.
struct LowPass {
    // `y` is the previous output, carried from sample to sample; a filter shared by two effects
    // would leak the first one's tail into the second.
    float a, y = 0;
    // `a` is the share of the gap to the input closed per sample: near 0 for a low cutoff, nearing
    // 1 for a high one. It is computed for the effects' rate.
    explicit LowPass(float cutoff) : a(1.0f - std::exp(-kTau * cutoff / kRate)) {}
    float operator()(float x) { return y += a * (x - y); }
};

// Falls from 1 at t = 0 to about 0.37 at t = decay and 0.05 at three times that. Negative times
// would give values above 1, so callers pass time since the sound began.
float Env(float t, float decay) {
    return std::exp(-t / decay);
}

// Every clip peaks at the same level, so none is buried and none clips; the
// sources' volumes set the balance of the mix.
std::vector<int16_t> Normalised(const std::vector<float>& in) {
    float peak = 0;
    for (float v : in) peak = std::max(peak, std::abs(v));
    // Gains inside one sound therefore matter only relative to each other, and sums above 1 are
    // fine. Silent input gets gain 0 instead of a division by zero.
    const float gain = peak > 0 ? SoundLibrary::kPeak / peak : 0.0f;
    std::vector<int16_t> out(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        out[i] =
            static_cast<int16_t>(std::lround(std::clamp(in[i] * gain, -1.0f, 1.0f) * 32767.0f));
    return out;
}

// --- Music: short loops written on a grid of beats from a few plucked notes.
constexpr int kMusicRate = 22050;

// Note 69 is 440 Hz and 12 steps double the frequency, so 57 gives 220 Hz and 81 gives 880 Hz.
float NoteHz(int midi) {
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

// Positions are given in beats and converted to samples here. Overlapping sounds add up in one
// buffer, which must hold at least one sample because positions are taken modulo its size.
class Loop {
  public:
    // `beat_` must stay declared before `out_`, whose size is computed from it. At 96 bpm, 16
    // beats of 0.625 s make 10 s, or 220500 samples.
    Loop(float bpm, int beats)
        : beat_(60.0f / bpm), out_(Samples(beat_ * static_cast<float>(beats))) {}

    float beat() const { return beat_; }

    // A plucked or held tone of `midi` starting at `beat`, `beats` long. The
    // partials turn as phasors and the decay is a running product, so a loop
    // costs a few multiplications a sample (it is built at every start-up).
    void Note(float beat, float beats, int midi, float gain, float brightness) {
        const float w = kTau * NoteHz(midi) / static_cast<float>(kMusicRate);
        // Cosine and sine of the phase step per sample; rotating (x, y) by them replaces a sine
        // call for each sample.
        const float c1 = std::cos(w), s1 = std::sin(w);
        const size_t start = Samples(beat * beat_), len = Samples(beats * beat_);
        // The time constant is 45% of the note's length, so about 11% of the gain is left at its
        // end, whatever the length.
        const float decay = std::exp(-1.0f / (beats * beat_ * 0.45f * kMusicRate));
        // A rise over 5 ms, about 110 samples; together with the fade over the last 200 samples it
        // avoids clicks at the note's edges.
        const float attack = 1.0f / (0.005f * kMusicRate);
        // (x, y) is the cosine and sine of the phase, starting at 0. `brightness` scales a
        // half-strength second harmonic and a quarter-strength third.
        float x = 1, y = 0, env = gain;
        for (size_t i = 0; i < len; ++i) {
            // sin(2p) = 2 sin p cos p, sin(3p) = sin p (3 - 4 sin^2 p).
            const float tone = y + brightness * (y * x + 0.25f * y * (3 - 4 * y * y));
            const float shape = std::min(
                {1.0f, static_cast<float>(i) * attack, static_cast<float>(len - i) / 200.0f});
            Add(start + i, env * shape * tone);
            // Held in a temporary because the next line still needs the old `x`.
            const float nx = x * c1 - y * s1;
            y = x * s1 + y * c1;
            x = nx;
            env *= decay;
        }
    }
    // A kick: a falling sine thump.
    void Kick(float beat, float gain) {
        const size_t start = Samples(beat * beat_), len = Samples(0.25f);
        for (size_t i = 0; i < len; ++i) {
            const float t = static_cast<float>(i) / kMusicRate;
            // The frequency factor falls from 145 towards 55 while the separate, slower envelope
            // fades the level.
            Add(start + i,
                gain * std::sin(kTau * (55.0f + 90.0f * Env(t, 0.03f)) * t) * Env(t, 0.09f));
        }
    }
    // A hat or a snare: a burst of noise.
    void Noise(float beat, float seconds, float gain, uint32_t seed) {
        // Seeding per call makes a hit depend on its arguments alone, not on what was added before
        // it.
        std::minstd_rand rng(seed);
        std::uniform_real_distribution<float> u(-1.0f, 1.0f);
        const size_t start = Samples(beat * beat_), len = Samples(seconds);
        float prev = 0;
        for (size_t i = 0; i < len; ++i) {
            const float t = static_cast<float>(i) / kMusicRate;
            const float n = u(rng);
            // Subtracting the previous value removes the low end and leaves a thin hiss. The decay
            // is 30% of the length, so under 4% remains at the end.
            Add(start + i, gain * (n - prev) * Env(t, seconds * 0.3f));
            prev = n;
        }
    }

    std::vector<int16_t> Done() const { return Normalised(out_); }

  private:
    static size_t Samples(float seconds) {
        return static_cast<size_t>(seconds * static_cast<float>(kMusicRate));
    }
    // Past the end wraps round, so a tail rings into the loop's start.
    void Add(size_t i, float v) { out_[i % out_.size()] += v; }

    float beat_;
    std::vector<float> out_;
};

// The menu: an easy four-chord strum, bass on the bar, a soft hat.
std::vector<int16_t> MenuLoop() {
    // Sixteen beats are four bars of four, matching the four chords and four bass notes.
    Loop l(96, 16);
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int bass[4] = {36, 33, 29, 31};
    for (int bar = 0; bar < 4; ++bar) {
        const float b0 = static_cast<float>(bar * 4);
        l.Note(b0, 4, bass[bar], 0.55f, 0.2f);
        // Eight half-beat notes cycle through the chord, and the last is raised an octave: in the
        // first bar it is 64 + 12 = 76. That note runs 0.4 beat past its bar; in the fourth bar
        // this wraps into the loop's start.
        for (int k = 0; k < 8; ++k)
            l.Note(b0 + 0.5f * static_cast<float>(k), 0.9f, chords[bar][k % 3] + (k == 7 ? 12 : 0),
                   0.22f, 0.6f);
        // The seed depends on the beat only, so the hats repeat exactly from bar to bar.
        for (int k = 0; k < 4; ++k)
            l.Noise(b0 + static_cast<float>(k) + 0.5f, 0.05f, 0.06f, 7u + k);
    }
    return l.Done();
}

// In a level: a driving minor groove, kick and snare, a pulsing bass and a lead figure.
std::vector<int16_t> PlayLoop() {
    Loop l(124, 16);
    const int roots[4] = {45, 41, 43, 40};  // A F G E
    const int lead[8] = {69, 72, 76, 72, 74, 72, 71, 67};
    for (int bar = 0; bar < 4; ++bar) {
        const float b0 = static_cast<float>(bar * 4);
        // The bass alternates between an octave below the root and the root: 33, 45, 33, 45 in the
        // first bar.
        for (int k = 0; k < 8; ++k)
            l.Note(b0 + 0.5f * static_cast<float>(k), 0.45f, roots[bar] - 12 + (k % 2 ? 12 : 0),
                   0.42f, 0.5f);
        for (int k = 0; k < 4; ++k) {
            l.Kick(b0 + static_cast<float>(k), 0.8f);
            l.Noise(b0 + static_cast<float>(k) + 0.5f, 0.04f, 0.08f, 11u + k);
        }
        // The snares fall on the second and fourth beats, and adding the bar to the seed gives
        // each one different noise.
        l.Noise(b0 + 1, 0.18f, 0.35f, 31u + bar);
        l.Noise(b0 + 3, 0.18f, 0.35f, 37u + bar);
        // Each bar starts two notes further into the figure and plays four. The last takes entries
        // 6, 7, 0 and 1, lowered by two: 69, 65, 67, 70.
        for (int k = 0; k < 4; ++k)
            l.Note(b0 + static_cast<float>(k), 0.9f, lead[(bar * 2 + k) % 8] + (bar == 3 ? -2 : 0),
                   0.2f, 0.9f);
    }
    return l.Done();
}

}  // namespace

SoundLibrary::SoundLibrary() {
    // One generator with a fixed seed serves all effects, so they come out the same on each run.
    // Adding, removing, reordering or resizing an effect changes the noise in those after it.
    Synth s(20240611);
    auto add = [&](const char* name, std::vector<int16_t> samples) {
        clips_[name] = std::make_shared<AudioClip>(name, std::move(samples), kSampleRate);
    };
    {
        // Captured by reference so its state lasts through the clip; the enclosing block gives
        // each filtered effect a fresh filter.
        LowPass lp(3000);
        add("shot", s.Make(0.35f, [&](float t, float n) {
            const float crack = n * Env(t, 0.03f);
            const float body = lp(n) * Env(t, 0.12f) * 1.6f;
            const float thump = std::sin(kTau * (90 - 40 * t) * t) * Env(t, 0.08f);
            return 0.7f * crack + 0.6f * body + 0.8f * thump;
        }));
    }
    {
        // Built like "shot", but with a darker filter, slower decays and a lower thump.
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
        // These are not multiples of one base frequency, which makes the ring metallic rather than
        // a musical note. Higher partials fade sooner: 0.25 s for the first, 0.125 s for the
        // second.
        const float partials[] = {1230, 1847, 2615, 3390};
        for (int k = 0; k < 4; ++k)
            v += std::sin(kTau * partials[k] * t) * Env(t, 0.25f / static_cast<float>(k + 1));
        return 0.35f * v + 0.3f * n * Env(t, 0.005f);
    }));
    add("glass", s.Make(0.5f, [&](float t, float n) {
        float v = 0;
        const float partials[] = {2900, 4100, 5300, 6650};
        // The phase offset of k radians keeps the partials from all starting at zero together.
        for (int k = 0; k < 4; ++k)
            v += std::sin(kTau * partials[k] * t + static_cast<float>(k)) *
                 Env(t, 0.12f / static_cast<float>(k + 1));
        return 0.3f * v + 0.5f * n * Env(t, 0.05f);
    }));
    add("coin", s.Make(0.3f, [&](float t, float) {
        const float f = t < 0.07f ? 988.0f : 1319.0f;
        const float sq = std::sin(kTau * f * t) > 0 ? 1.0f : -1.0f;
        // The envelope restarts at 0.07 s, so the second, higher tone is struck anew.
        return 0.35f * sq * Env(t < 0.07f ? t : t - 0.07f, 0.08f);
    }));
    add("click", s.Make(0.04f, [&](float t, float n) {
        return 0.6f * std::sin(kTau * 2200 * t) * Env(t, 0.006f) + 0.3f * n * Env(t, 0.002f);
    }));
    {
        LowPass lp(1200);
        add("whoosh", s.Make(0.45f, [&](float t, float n) {
            // Half a sine over the clip: 0 at both ends and 1 at 0.225 s. Its 0.45 must match the
            // clip's length.
            const float swell = std::sin(3.14159f * t / 0.45f);
            return 1.5f * lp(n) * swell * swell;
        }));
    }
    add("reload", s.Make(0.3f, [&](float t, float n) {
        const float a =
            0.5f * n * Env(t, 0.008f) + 0.5f * std::sin(kTau * 1800 * t) * Env(t, 0.01f);
        // Time since the second click, which begins at 0.15 s; before that it is negative and Env
        // would grow, so the click is held at zero.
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
        // Picks the note and holds the last: t = 0.4 gives note 2, with 0.1 s since it began.
        // Without the limit, t = 0.8 would index past the array.
        const int k = std::min(3, static_cast<int>(t / 0.15f));
        const float lt = t - 0.15f * static_cast<float>(k);
        return 0.4f * std::sin(kTau * notes[k] * t) * Env(lt, k == 3 ? 0.3f : 0.12f);
    }));
    add("lose", s.Make(0.9f, [&](float t, float) {
        // `f` halves from 392 to 196 over the clip's 0.9 s. Because it also multiplies `t`, the
        // heard pitch sinks further still.
        const float f = 392.0f * std::pow(0.5f, t / 0.9f);
        return 0.4f * std::sin(kTau * f * t) * Env(t, 0.5f);
    }));
    // The claim multiplier: a quick rising sparkle.
    add("multiplier", s.Make(0.5f, [&](float t, float) {
        const float notes[] = {784.0f, 988.0f, 1175.0f, 1568.0f};
        // Steps every 0.07 s and stays on the last note from 0.21 s, which gets the longer decay.
        const int k = std::min(3, static_cast<int>(t / 0.07f));
        const float lt = t - 0.07f * static_cast<float>(k);
        return 0.4f * (std::sin(kTau * notes[k] * t) + 0.3f * std::sin(kTau * 2 * notes[k] * t)) *
               Env(lt, k == 3 ? 0.15f : 0.05f);
    }));
    // A button: a soft, short pop.
    add("button", s.Make(0.08f, [&](float t, float n) {
        // The frequency factor drops from 1160 towards 660 within a few hundredths of a second,
        // which makes the pop.
        const float f = 660.0f + 500.0f * Env(t, 0.015f);
        return std::sin(kTau * f * t) * Env(t, 0.025f) + 0.15f * n * Env(t, 0.003f);
    }));
    // Stored directly because `add` would label the samples with the effects' rate.
    clips_["musicMenu"] = std::make_shared<AudioClip>("musicMenu", MenuLoop(), kMusicRate);
    clips_["musicPlay"] = std::make_shared<AudioClip>("musicPlay", PlayLoop(), kMusicRate);
}

std::shared_ptr<AudioClip> SoundLibrary::Get(std::string_view name) const {
    auto it = clips_.find(name);
    // An unknown name throws rather than returning null; callers that are unsure can ask Has
    // first.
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
