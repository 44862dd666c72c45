/*
 * Puts rendering, sound, tweens, particles and UI into one scene and runs it for 60 frames without
 * a render backend. A tween moves a button, a simulated pointer clicks it, and the click starts a
 * sound and a particle burst. The counters at the end show that the logic ran while nothing was
 * drawn or opened.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/WorldText.h"

namespace rr {
namespace {

// A headless run with every part of the look and sound in the scene: the
// game plays on, and no window, GL context or sound device is ever opened.
TEST(Headless, RunsEverythingWithoutVideoGlOrAudioDevice) {
    // Made before the engine, so that it also catches warnings logged while the systems are being
    // added.
    LogCapture log;
    Engine engine;
    engine.Add<TweenSystem>(engine);
    auto& ui = engine.Add<UiSystem>(engine);
    auto& audio = engine.Add<AudioSystem>(engine);
    auto& render = engine.Add<RenderSystem>(engine);
    SoundLibrary sounds;
    Scene& scene = engine.scene();
    scene.CreateObject("cam")->AddComponent<Camera>();
    GameObject* gun = scene.CreateObject("gun");
    gun->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), Material::Make("g", {}));
    auto* shot = gun->AddComponent<AudioSource>();
    auto* fx = gun->AddComponent<ParticleSystem>();
    gun->AddComponent<WorldText>()->text = "+5";
    GameObject* canvas = scene.CreateObject("canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* button = scene.CreateObject("play", canvas);
    auto* rt = button->AddComponent<RectTransform>();
    rt->sizeDelta = {400, 200};
    button->AddComponent<Image>();
    button->AddComponent<Text>()->text = "PLAY";
    int clicks = 0;
    button->AddComponent<Button>()->onClick.AddListener([&] {
        ++clicks;
        shot->PlayOneShot(sounds.Get("click"));
        fx->Play();
    });
    scene.Load();
    UiTweens::AnchorPosY(*rt, 300, 0.5f);
    for (int i = 0; i < 60; ++i) {
        // The tween lasts 0.5 s, or 30 frames, so by frame 40 the button rests at its final place
        // under the pointer. Press and release come in successive frames and together make one
        // click.
        if (i == 40) ui.ProcessPointer({true, true, false, {270, 480 + 150}});
        if (i == 41) ui.ProcessPointer({false, false, true, {270, 480 + 150}});
        engine.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(audio.playsStarted(), 1u);
    EXPECT_TRUE(fx->isPlaying());
    // An exact comparison: the tween has to end on its target value, not merely close to it.
    EXPECT_EQ(rt->anchoredPosition().y, 300);
    EXPECT_EQ(render.framesDrawn(), 0u);
    EXPECT_FALSE(audio.hasDevice());
    // SDL_WasInit returns the flags of those asked about that are running, so 0 means neither
    // video nor audio was started.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "sound device"));
}

}  // namespace
}  // namespace rr
