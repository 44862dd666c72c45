/*
 * Runs complete games without a window and checks what the bot reports. Play builds a fresh
 * engine, steps it until the bot is done or time runs out, and hands back the reports; the tests
 * compare those across levels and across runs with one seed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AutoplayBot.h"
#include "app/EngineSetup.h"
#include "content/GameScene.h"
#include "platform/services/Services.h"
#include "platform/time/Engine.h"

namespace rr {
namespace {

// The whole game, headless, played by the bot through pointer events only.
struct BotRun {
    std::vector<AutoplayBot::Report> reports;
    int levelsDone = 0;
};

BotRun Play(int levels, float skill, uint64_t seed, const std::string& dataDir) {
    // Progress saved by an earlier run would change the starting level, so each run begins with an
    // empty directory.
    std::filesystem::remove_all(dataDir);
    Engine engine(seed);
    ServiceOptions services;
    services.dataDir = dataDir;
    EXPECT_TRUE(InstallServices(engine, services));
    InstallEngineSystems(engine);
    BuildGameScene(engine);
    engine.scene().Load();
    AutoplayBot bot(engine, levels, skill, seed);
    BotRun run;
    bot.onLevel = [&](const AutoplayBot::Report& r) { run.reports.push_back(r); };
    while (!bot.done() && engine.clock.time < 200.0 * levels) engine.Step(1.0f / 60.0f);
    // For 2 levels the loop ends at about 400 seconds of engine time, so a stuck bot shows as too
    // few levels, not as a hang.
    run.levelsDone = bot.levelsDone();
    return run;
}

TEST(AutoplayScenario, BotPlaysLevelsToTheEndScreensAndOnToTheNext) {
    const BotRun run = Play(2, 0.9f, 5, testing::TempDir() + "rr-bot-a");
    ASSERT_EQ(run.levelsDone, 2);
    EXPECT_EQ(run.reports[0].level, 1);
    EXPECT_TRUE(run.reports[0].won) << "a steady hand beats the opening rivals";
    EXPECT_GT(run.reports[0].player, 0);
    EXPECT_EQ(run.reports[1].level, 2) << "a won level moves on";
}

TEST(AutoplayScenario, TheSameSeedPlaysTheSameGame) {
    // Only the data directory differs between the two runs.
    const BotRun a = Play(1, 0.9f, 11, testing::TempDir() + "rr-bot-b");
    const BotRun b = Play(1, 0.9f, 11, testing::TempDir() + "rr-bot-c");
    ASSERT_EQ(a.levelsDone, 1);
    ASSERT_EQ(b.levelsDone, 1);
    EXPECT_EQ(a.reports[0].player, b.reports[0].player);
    EXPECT_EQ(a.reports[0].opponent1, b.reports[0].opponent1);
    EXPECT_EQ(a.reports[0].won, b.reports[0].won);
}

}  // namespace
}  // namespace rr
