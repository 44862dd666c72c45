#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AutoplayBot.h"
#include "app/EngineSetup.h"
#include "content/GameScene.h"
#include "game/ui/MusicManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/Services.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

// One level from a fresh install played by the bot, headless: the mixer counts
// what would have been heard.
TEST(SoundScenario, ALevelPlaysASoundForEveryMomentAndMusicThroughout) {
    const std::string dir = testing::TempDir() + "rr-sound-level";
    std::filesystem::remove_all(dir);
    Engine engine(3);
    ServiceOptions services;
    services.dataDir = dir;
    ASSERT_TRUE(InstallServices(engine, services));
    InstallEngineSystems(engine);
    BuildGameScene(engine);
    engine.scene().Load();
    AutoplayBot bot(engine, 1, 0.9f, 3);
    AudioSystem& audio = *engine.Get<AudioSystem>();
    bool menuMusic = false, levelMusic = false;
    while (!bot.done() && engine.clock.time < 200.0) {
        engine.Step(1.0f / 60.0f);
        if (const AudioClip* on = MusicManager::Instance->playing()) {
            menuMusic |= on == MusicManager::Instance->menuLoop.get();
            levelMusic |= on == MusicManager::Instance->playLoop.get();
        }
    }
    ASSERT_TRUE(bot.done());
    EXPECT_TRUE(menuMusic);
    EXPECT_TRUE(levelMusic);
    // The shots, the loading, the hits on the boards, the buttons, the coins
    // and the level's end.
    for (const char* name :
         {"shot", "bulletPut", "wood", "button", "coin", "win", "musicMenu", "musicPlay"})
        EXPECT_GT(audio.PlaysOf(name), 0u) << name << " was never played";
    EXPECT_EQ(audio.PlaysOf("lose"), 0u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rr
