/*
 * Checks how playing a sound is counted, timed and refused, what the built-in sound effects and
 * music contain, and what happens when there is no sound device. Most audio tests share a fixture
 * in which an engine holds an AudioSystem and a loaded scene holds one AudioSource, fed with clips
 * from a SoundLibrary. A play counts on the source and on the system even with no device open, so
 * the tests need no sound card. Tests that depend on time step the engine themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

// Members are built in the order written, so the engine must stay above the audio system that is
// created from it.
struct AudioFixture : ::testing::Test {
    Engine engine;
    AudioSystem& audio = engine.Add<AudioSystem>(engine);
    SoundLibrary sounds;

    // Loads the scene after adding the source, so the source is live when it is returned. Each
    // test calls this once, before it plays anything.
    AudioSource* MakeSource() {
        GameObject* o = engine.scene().CreateObject("gun");
        auto* s = o->AddComponent<AudioSource>();
        engine.scene().Load();
        return s;
    }
};

TEST_F(AudioFixture, StartsWithoutADevice) {
    EXPECT_FALSE(audio.hasDevice());
    AudioSource* src = MakeSource();
    src->PlayOneShot(sounds.Get("shot"));
    engine.RunFrames(3);
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(audio.playsStarted(), 1u);
}

TEST_F(AudioFixture, OneShotsOverlapAndAreCounted) {
    AudioSource* src = MakeSource();
    // "shot" is asked for twice to show that repeats count: four plays in all. The later pointer
    // comparison with lastClip() also needs Get to return the same clip object for the same name.
    for (const char* name : {"shot", "wood", "metal", "shot"}) src->PlayOneShot(sounds.Get(name));
    EXPECT_EQ(src->playCount(), 4);
    EXPECT_EQ(audio.playsStarted(), 4u);
    EXPECT_EQ(src->lastClip(), sounds.Get("shot").get());
}

TEST_F(AudioFixture, InactiveSourceIgnoresPlays) {
    AudioSource* src = MakeSource();
    src->clip = sounds.Get("whoosh");
    // Two separate ways to silence a source are tried: its object being inactive, and then the
    // component being disabled on an active object. Ignored plays must leave the count at 0.
    src->gameObject()->SetActive(false);
    src->Play();
    src->PlayOneShot(sounds.Get("hit"));
    EXPECT_EQ(src->playCount(), 0);
    EXPECT_FALSE(src->isPlaying());
    src->gameObject()->SetActive(true);
    src->SetEnabled(false);
    src->Play();
    EXPECT_EQ(src->playCount(), 0);
}

TEST_F(AudioFixture, OwnClipPlaysForItsLengthOverPitch) {
    AudioSource* src = MakeSource();
    src->clip = sounds.Get("win");  // 0.9 s
    src->pitch = 2.0f;              // heard for 0.45 s
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    // After 0.3 s the clip has 0.15 s of its 0.45 s left. The second run reaches 0.6 s, past the
    // end, so isPlaying() turns false without a call to Stop.
    engine.RunSeconds(0.3);
    EXPECT_TRUE(src->isPlaying());
    engine.RunSeconds(0.3);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    // No frame runs between Play and Stop, so Stop has to take effect at once.
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioFixture, MasterVolumeIsClamped) {
    struct Case {
        float in, out;
    };
    // NaN needs its own case because every ordered comparison with it is false, so a plain clamp
    // would let it through. Here it must end up as 0.
    for (Case c :
         {Case{0.1f, 0.1f}, {0.6f, 0.6f}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}}) {
        audio.SetMasterVolume(c.in);
        EXPECT_FLOAT_EQ(audio.masterVolume(), c.out) << c.in;
    }
}

TEST(SoundLibrary, EveryEffectIsAudibleAndUnclipped) {
    SoundLibrary lib;
    // The peak level as a 16-bit sample value. The checks below allow a difference of 2 for
    // rounding.
    const int level = static_cast<int>(std::lround(SoundLibrary::kPeak * 32767));
    for (const char* name :
         {"shot", "shotHeavy", "hit", "wood", "metal", "glass", "coin", "click", "button", "whoosh",
          "reload", "bulletPut", "win", "lose", "multiplier"}) {
        auto clip = lib.Get(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_LT(clip->length(), 1.0f) << name;
        int peak = 0;
        // Kept as a double because one full-scale sample squared is about 1.07e9, so a 32-bit sum
        // would overflow by the third.
        double energy = 0;
        for (int16_t s : clip->samples()) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            energy += static_cast<double>(s) * s;
        }
        // Every effect peaks at the same level, under full scale.
        EXPECT_NEAR(peak, level, 2) << name;
        // A mean square of 1e4 is an RMS of 100 out of 32767, which rules out a clip that is one
        // spike in near silence.
        EXPECT_GT(energy / static_cast<double>(clip->samples().size()), 1e4) << name;
        // Fades in and out: no click at either end.
        EXPECT_LT(std::abs(clip->samples().front()), 500) << name;
        EXPECT_LT(std::abs(clip->samples().back()), 500) << name;
    }
}

TEST(SoundLibrary, TheMusicLoopsAreBarsLongAtTheSameLevel) {
    SoundLibrary lib;
    const int level = static_cast<int>(std::lround(SoundLibrary::kPeak * 32767));
    for (const char* name : {"musicMenu", "musicPlay"}) {
        auto clip = lib.Get(name);
        EXPECT_GT(clip->length(), 6.0f) << name;
        EXPECT_LT(clip->length(), 12.0f) << name;
        int peak = 0;
        double energy = 0;
        for (int16_t s : clip->samples()) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_NEAR(peak, level, 2) << name;
        // Music, not a few blips: the loop is busy all the way through.
        const double rms = std::sqrt(energy / static_cast<double>(clip->samples().size()));
        // The floor is about 2621 out of 32767, far stricter than the RMS of 100 asked of the
        // effects.
        EXPECT_GT(rms, 0.08 * 32767) << name;
    }
    EXPECT_NE(lib.Get("musicMenu")->samples(), lib.Get("musicPlay")->samples());
}

TEST(SoundLibrary, SameSamplesEveryRunAndClearErrorForUnknown) {
    SoundLibrary a, b;
    // Two separate libraries are compared by sample values, so a sound that depended on a random
    // seed or on shared state would fail here.
    EXPECT_EQ(a.Get("shot")->samples(), b.Get("shot")->samples());
    EXPECT_NE(a.Get("shot")->samples(), a.Get("shotHeavy")->samples());
    try {
        a.Get("laser");
        // FAIL leaves the test when Get returns normally. An error of another type is not caught
        // below and fails the test as well.
        FAIL() << "no error for an unknown sound";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("laser"), std::string::npos);
    }
}

TEST(AudioClip, RejectsABadSampleRate) {
    // One rate below the accepted range and one above it, with the same samples, so only the rate
    // can be the cause.
    EXPECT_THROW(AudioClip("x", {0, 1}, 0), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", {0, 1}, 1000000), std::invalid_argument);
}

TEST(AudioDevice, MissingDeviceFallsBackToSilenceLoggedOnce) {
    // An unknown driver list makes OpenAL Soft find no device at all.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    // Captures from before the first attempt, so the warning from that attempt is counted too.
    LogCapture log;
    Engine engine;
    AudioSystem& audio = engine.Add<AudioSystem>(engine);
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_FALSE(audio.OpenDevice());
    // A second system that was never given an engine. Its failure must add no warning, so the
    // "already logged" state cannot belong to a single AudioSystem.
    AudioSystem other;
    EXPECT_FALSE(other.OpenDevice());
    int warnings = 0;
    for (const auto& l : log.lines())
        if (l.text.find("no sound device") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    GameObject* o = engine.scene().CreateObject("src");
    auto* src = o->AddComponent<AudioSource>();
    engine.scene().Load();
    // The library is a temporary that is gone after this statement, and the play still counts
    // without a device.
    src->PlayOneShot(SoundLibrary().Get("coin"));
    EXPECT_EQ(audio.playsStarted(), 1u);
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

// The source keeps its own count and playing state, so both work with no AudioSystem in the
// engine. Play and PlayOneShot each add one, and Stop ends the playing state.
TEST(AudioSource, WithoutAnAudioSystemPlaysAreHarmless) {
    Engine engine;
    GameObject* o = engine.scene().CreateObject("door");
    auto* src = o->AddComponent<AudioSource>();
    engine.scene().Load();
    src->clip = SoundLibrary().Get("wood");
    src->Play();
    src->PlayOneShot(src->clip);
    EXPECT_EQ(src->playCount(), 2);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
}  // namespace rr
