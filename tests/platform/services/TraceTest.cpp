/*
 * Checks that Trace records a run as JSON lines, each with a frame, a time and a kind ahead of its
 * own fields. Most tests open a trace, drive services or write to it directly, let it close and
 * read the file back with ReadLines; OfKind then picks the lines of one kind. The long test lets
 * Busy trigger one service per frame, so its checks depend on those frame numbers. The others
 * cover a trace without a file, a path that cannot be written, and a settings store that outlives
 * its trace.
 */
#include "platform/services/Trace.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Haptics.h"
#include "platform/services/Services.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "tests/platform/storage/TempFolder.h"

namespace rr {
namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    // A missing file reads as empty text and gives no lines, so callers need to check the count
    // before they index.
    std::istringstream in(ReadWholeFile(file).value_or(""));
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions switched off, a bad line comes back as a discarded value. The failure is
        // recorded with its text and the remaining lines are still read.
        auto j = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << "not JSON: " << line;
        lines.push_back(j);
    }
    return lines;
}

// Keeps the order of the file, so at(0) is the earliest line of a kind and back() the latest. The
// lookup with a default throws on anything but an object, so the lines should be known to be
// objects first.
std::vector<nlohmann::json> OfKind(const std::vector<nlohmann::json>& lines, const char* kind) {
    std::vector<nlohmann::json> out;
    for (auto& l : lines)
        if (l.value("kind", "") == kind) out.push_back(l);
    return out;
}

// A component that does what the game does during a short run.
class Busy : public Component {
  public:
    // Each action has a frame of its own, so a line in the trace can be tied to its cause. Moving
    // the write on frame 2 changes the frame and time checked for the setting below.
    void OnFrame() override {
        Engine& e = engine();
        const uint64_t f = e.clock.frame;
        if (f == 2) e.Get<SettingsStore>()->SetInt("dollar", 150);
        if (f == 3) e.Get<SettingsStore>()->Save();
        if (f == 4) e.Get<Haptics>()->Play(HapticKind::Light);
        if (f == 5) e.Get<Analytics>()->LevelStarted(3);
        if (f == 6) e.Get<Attribution>()->TrackEvent("ab12cd");
        if (f == 7) e.Get<AdsNetwork>()->ShowRewarded();
        // The byte 0xff is never valid UTF-8, and the JSON library by default throws when it
        // writes such a string, so the trace has to repair the text first.
        if (f == 8) Log::Warn("a warning with \xff bad bytes");
        if (f == 9) e.Get<Trace>()->Write("score", {{"player", 40}, {"kind", "clash"}});
    }
};

TEST(Trace, AShortHeadlessRunIsValidJsonLines) {
    TempFolder dir;
    const auto file = dir / "trace.jsonl";
    {
        LogCapture log;
        // The engine ends with this block, and the trace with it, so the file is complete before
        // it is read back.
        Engine engine;
        ServiceOptions options;
        options.dataDir = dir / "data";
        options.traceFile = file;
        options.adSeconds = 0.5f;
        ASSERT_TRUE(InstallServices(engine, options));
        auto* ads = engine.Get<AdsNetwork>();
        ads->Initialize({"r"}, {"b"}, {"i"});
        ads->SetRewardedResultHandler([](RewardedResult) {});
        engine.scene().CreateObject("busy")->AddComponent<Busy>();
        engine.scene().Load();
        // At half speed scaled and real time differ, which lets the test see which of them the
        // trace writes.
        engine.clock.timeScale = 0.5f;
        // The run has to be long enough for the half-second ad started on frame 7 to finish, or
        // there would be no ad result to find.
        engine.RunSeconds(1.5);
        EXPECT_GT(engine.Get<Trace>()->linesWritten(), 10u);
    }
    SetDataFolder({});

    const auto lines = ReadLines(file);
    ASSERT_FALSE(lines.empty());
    uint64_t lastFrame = 0;
    double lastTime = 0;
    for (const auto& l : lines) {
        ASSERT_TRUE(l.is_object());
        ASSERT_TRUE(l["frame"].is_number_unsigned()) << l.dump();
        ASSERT_TRUE(l["time"].is_number()) << l.dump();
        ASSERT_TRUE(l["kind"].is_string()) << l.dump();
        // Equal values are fine because several lines can come from the same frame; going
        // backwards is not.
        EXPECT_GE(l["frame"].get<uint64_t>(), lastFrame);
        EXPECT_GE(l["time"].get<double>(), lastTime);
        lastFrame = l["frame"];
        lastTime = l["time"];
    }
    // The first three keys are always frame, time and kind.
    const std::string first = ReadWholeFile(file)->substr(0, 30);
    // The raw text is checked because the parsed object sorts its keys and no longer shows their
    // order. Searching backwards from position 0 can match only at the start, so a result of 0
    // means "begins with".
    EXPECT_EQ(first.rfind("{\"frame\":0,\"time\":0", 0), 0u) << first;

    EXPECT_EQ(OfKind(lines, "run").size(), 1u);
    auto settings = OfKind(lines, "setting");
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]["key"], "dollar");
    EXPECT_EQ(settings[0]["value"], 150);
    EXPECT_EQ(settings[0]["type"], "int");
    EXPECT_EQ(settings[0]["frame"], 2);
    // Two frames of 1/60 second at half speed give 2 * 0.5 / 60, about 0.0167; real time would
    // give about 0.0333.
    EXPECT_NEAR(settings[0]["time"].get<double>(), 2 * 0.5 / 60, 1e-6) << "scaled time";
    // The one line is from the Save on frame 3, so closing the engine must not add another.
    ASSERT_EQ(OfKind(lines, "settings_saved").size(), 1u);
    EXPECT_EQ(OfKind(lines, "haptic").at(0)["haptic"], "light");
    EXPECT_EQ(OfKind(lines, "analytics").at(0)["event"], "level_started");
    EXPECT_EQ(OfKind(lines, "analytics").at(0)["level"], 3);
    EXPECT_EQ(OfKind(lines, "attribution").at(0)["token"], "ab12cd");
    // The last request is the one checked, as initializing the ads may have put requests of its
    // own before it.
    EXPECT_EQ(OfKind(lines, "ad_request").back()["request"], "show_rewarded");
    EXPECT_EQ(OfKind(lines, "ad_result").at(0)["result"], "finished");
    auto shown = OfKind(lines, "ad_event");
    // "r" is the rewarded id passed to Initialize, so the report must carry the id through. Other
    // ad events may surround this one, hence the search.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](auto& l) {
        return l["event"] == "impression_tracked" && l["report"]["adunit_id"] == "r";
    }));
    auto logs = OfKind(lines, "log");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back()["level"], "warning");
    EXPECT_NE(logs.back()["text"].get<std::string>().find("bad bytes"), std::string::npos);
    auto score = OfKind(lines, "score");
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0]["player"], 40);
    EXPECT_EQ(score[0]["kind_"], "clash") << "a field may not replace the line's own keys";
}

TEST(Trace, WithoutAFileNothingIsWrittenAndTheLogIsLeftAlone) {
    Engine engine;
    Trace trace(&engine);
    EXPECT_FALSE(trace.enabled());
    LogCapture log;
    trace.Write("score", {{"player", 1}});
    Log::Info("hello");
    EXPECT_EQ(trace.linesWritten(), 0u);
    // The single line is "hello": the write without a file logs nothing, and ordinary logging
    // still gets through.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Trace, AFileThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    TempFolder dir;
    LogCapture log;
    Engine engine;
    ServiceOptions options;
    options.dataDir = dir / "data";
    options.traceFile = dir / "no/such/folder/trace.jsonl";
    std::string error;
    // Unlike bad content in the other inputs, a trace file that cannot be opened makes
    // InstallServices return false and name the file. The services are installed all the same, as
    // the checks below show.
    EXPECT_FALSE(InstallServices(engine, options, &error));
    EXPECT_NE(error.find("trace.jsonl"), std::string::npos);
    EXPECT_FALSE(engine.Get<Trace>()->enabled());
    ASSERT_NE(engine.Get<SettingsStore>(), nullptr);
    ASSERT_NE(engine.Get<AdsNetwork>(), nullptr);
    SetDataFolder({});
}

TEST(Trace, SettingsWritesAreTracedAndTheStoreMayOutliveTheTrace) {
    TempFolder dir;
    Engine engine;
    // The store is declared outside the block, so it is still in use after the trace that listens
    // to it has been destroyed.
    SettingsStore store(dir / "settings.db");
    {
        Trace trace(&engine);
        ASSERT_TRUE(trace.Open(dir / "t.jsonl"));
        trace.AttachSettings(store);
        store.SetString("name", "Ada");
        store.DeleteKey("name");
        store.DeleteAll();
    }
    store.SetInt("level", 2);  // the trace is gone; nothing must reach it
    auto lines = ReadLines(dir / "t.jsonl");
    // One line each for the set, the delete and the delete of everything; the write after the
    // block adds none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["op"], "set");
    EXPECT_EQ(lines[0]["value"], "Ada");
    EXPECT_EQ(lines[1]["op"], "delete");
    EXPECT_EQ(lines[2]["op"], "delete_all");
}

TEST(Trace, NonObjectFieldsAreKeptUnderValue) {
    TempFolder dir;
    Engine engine;
    Trace trace(&engine);
    ASSERT_TRUE(trace.Open(dir / "t.jsonl"));
    trace.Write("game_state", "LEVEL_STARTED");
    // A null adds no field at all, so this line has just the frame, time and kind.
    trace.Write("mechanic", nullptr);
    // Closing first makes sure both lines are in the file when it is read.
    trace.Close();
    auto lines = ReadLines(dir / "t.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["value"], "LEVEL_STARTED");
    EXPECT_FALSE(lines[1].contains("value"));
}

}  // namespace
}  // namespace rr
