/*
 * Records runs of the game, plays the recordings back in new processes and compares the two traces
 * line by line. Play launches a run, Replay wraps it with --replay, and RecordAndReplay joins them
 * for runs that must match. The RecordedReplay fixture makes a recording that its tests alter and
 * feed back, expecting exit code 4 where the replay diverges and 2 where the file is refused. The
 * other tests cover a recording ended by SIGKILL and the replay inside a report bundle.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "tests/app/e2e/GameProcess.h"
#include "tests/app/e2e/TraceLog.h"

namespace rr::e2e {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

// Wall time one run of the sanitizer build may take on a loaded machine.
constexpr double kRunWallSeconds = 600;

fs::path Folder(const std::string& name) {
    return GameProcess::RunsRoot() / "replay" / name;
}

// Replay files live beside the runs' folders, which each run empties first.
fs::path FilePath(const std::string& name) {
    const auto files = Folder("files");
    fs::create_directories(files);
    return files / (name + ".replay.jsonl");
}

Strings ReadLines(const fs::path& file) {
    Strings lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

void WriteLines(const fs::path& file, const Strings& lines) {
    std::ofstream out(file, std::ios::trunc);
    for (const auto& l : lines) out << l << '\n';
}

// The trace as a replay must reproduce it: every line whole, with the run's
// data folder (a replay has a fresh one) read as one mark.
Strings Comparable(const fs::path& trace, const fs::path& dataDir) {
    Strings lines = ReadLines(trace);
    const std::string folder = dataDir.string();
    // The search resumes where the mark was put, so a line that names the folder twice gets two
    // marks.
    for (auto& l : lines)
        for (size_t at = l.find(folder); at != std::string::npos; at = l.find(folder, at))
            l.replace(at, folder.size(), "<data>");
    return lines;
}

// Empty when equal, else the first line where they part.
std::string FirstDifference(const Strings& a, const Strings& b) {
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::string x = i < a.size() ? a[i] : "(end)";
        const std::string y = i < b.size() ? b[i] : "(end)";
        if (x != y)
            return "line " + std::to_string(i + 1) + ":\n  recorded " + x + "\n  replayed " + y;
    }
    return "";
}

// Keeps the process object after the run so that its output, trace and folders can still be read.
// The code is empty when the wait ran out of time.
struct GameRun {
    std::unique_ptr<GameProcess> game;
    std::optional<int> code;
};

GameRun Play(const std::string& name, Strings args, double wall = kRunWallSeconds) {
    GameRun r;
    const auto folder = Folder(name);
    r.game = std::make_unique<GameProcess>(folder, folder / "data", std::move(args));
    std::string error;
    EXPECT_TRUE(r.game->Start(&error)) << error;
    r.code = r.game->Wait(wall);
    // A run that outlasts its wall time is killed here and its code stays empty. An empty optional
    // equals no number, so the callers' exit code checks then fail.
    if (!r.code) r.game->Kill(SIGKILL);
    return r;
}

GameRun Replay(const std::string& name, const fs::path& file, Strings more = {}) {
    Strings args = {"--replay", file.string()};
    args.insert(args.end(), more.begin(), more.end());
    return Play(name, args);
}

// Records `args` and replays the recording; both traces must be the same.
void RecordAndReplay(const std::string& name, Strings args) {
    const fs::path replay = FilePath(name);
    args.insert(args.end(), {"--record", replay.string()});
    GameRun rec = Play(name, args);
    // Stops here because a failed recording leaves nothing to compare. The checks on the replay
    // are not fatal, so the first trace difference is still reported when its exit code is wrong.
    ASSERT_EQ(rec.code, 0) << rec.game->Describe();
    GameRun back = Replay(name + "-replay", replay);
    EXPECT_EQ(back.code, 0) << back.game->Describe();
    EXPECT_NE(back.game->Stdout().find("the trace matches the recording"), std::string::npos)
        << back.game->Describe();
    const std::string diff =
        FirstDifference(Comparable(rec.game->TracePath(), rec.game->DataDir()),
                        Comparable(back.game->TracePath(), back.game->DataDir()));
    EXPECT_EQ(diff, "") << "the replay's trace differs from the recorded one at " << diff;
}

TEST(Replay, AThreeLevelBotRunReplaysToAnIdenticalTrace) {
    RecordAndReplay("three-levels", {"--autoplay", "3", "--seed", "5"});
}

TEST(Replay, UnevenFramesReplayToAnIdenticalTrace) {
    RecordAndReplay("uneven", {"--autoplay", "1", "--seed", "7", "--frame-time", "1/60:1/8"});
}

// A short recorded run for the cases that only read or alter its file (each
// test program runs one test at a time, so each records its own).
class RecordedReplay : public testing::Test {
  protected:
    // A fatal failure here keeps GoogleTest from running the test body, so the tests can use the
    // recording without checking it again. The test's name picks both folder and file, which keeps
    // their recordings apart.
    void SetUp() override {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        file_ = FilePath(name);
        run_ = Play(name, {"--autoplay", "1", "--seed", "11", "--record", file_.string()});
        ASSERT_EQ(run_.code, 0) << run_.game->Describe();
    }

    fs::path file_;
    GameRun run_;
};

TEST_F(RecordedReplay, AnEventMovedOneFrameIsReportedAtThatFrame) {
    // A release whose frame fires a shot: a frame later, that frame traces no shot.
    std::set<uint64_t> shotFrames;
    for (const auto& l : run_.game->Trace())
        if (l.value("kind", "") == "shot") shotFrames.insert(l["frame"].get<uint64_t>());
    Strings lines = ReadLines(file_);
    std::optional<size_t> moved;
    for (size_t i = 1; i + 1 < lines.size() && !moved; ++i) {
        json f = json::parse(lines[i]);
        if (!f.contains("in") || !shotFrames.count(f["f"].get<uint64_t>())) continue;
        json& in = f["in"];
        for (size_t k = 0; k < in.size(); ++k) {
            if (in[k][0] != "u") continue;
            json next = json::parse(lines[i + 1]);
            // The event goes to the front of the next line's list, ahead of the input already
            // there. If frame 40 held nothing but this release, its line loses "in" altogether,
            // and moved becomes 40, the frame the replay must name.
            json event = in[k];
            in.erase(k);
            if (in.empty()) f.erase("in");
            if (!next.contains("in")) next["in"] = json::array();
            next["in"].insert(next["in"].begin(), event);
            lines[i] = f.dump();
            lines[i + 1] = next.dump();
            moved = f["f"].get<uint64_t>();
            break;
        }
    }
    ASSERT_TRUE(moved) << "no release fired a shot in the recording";
    const fs::path tampered = FilePath("tampered");
    WriteLines(tampered, lines);
    GameRun back = Replay("tampered", tampered);
    EXPECT_EQ(back.code, 4) << back.game->Describe();
    EXPECT_NE(back.game->Stderr().find("parts from its recording at frame " +
                                       std::to_string(*moved) + ":"),
              std::string::npos)
        << "expected frame " << *moved << "\n"
        << back.game->Describe();
}

TEST_F(RecordedReplay, AFileItCannotPlayIsRefusedWithAClearLine) {
    struct Case {
        const char* name;
        std::function<void(Strings&)> change;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"other-version",
         [](Strings& l) {
             json h = json::parse(l[0]);
             h["version"] = 2;
             h["build"] = "0123abcd";
             l[0] = h.dump();
         },
         {"format version 2", "made by build 0123abcd", "plays format version 1 only"}},
        {"not-a-replay",
         [](Strings& l) { l[0] = R"({"frame":0,"kind":"run"})"; },
         {"is not a replay"}},
        {"damaged-frame",
         [](Strings& l) { l[3] = R"({"f":2,"in":[["x"]]})"; },
         {"line 4 is damaged"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strings lines = ReadLines(file_);
        c.change(lines);
        const fs::path bad = FilePath(std::string(c.name));
        WriteLines(bad, lines);
        GameRun back = Replay(c.name, bad);
        EXPECT_EQ(back.code, 2) << back.game->Describe();
        for (const auto& s : c.says)
            EXPECT_NE(back.game->Stderr().find(s), std::string::npos) << "no '" << s << "'\n"
                                                                      << back.game->Describe();
        EXPECT_TRUE(back.game->Trace().empty()) << "a refused replay plays nothing";
    }
}

TEST(Replay, ARecordingCutByAKillPlaysBackToItsLastWrite) {
    const fs::path file = FilePath("killed");
    const auto folder = Folder("killed");
    GameProcess game(folder, folder / "data",
                     {"--autoplay", "3", "--seed", "13", "--record", file.string()});
    std::string error;
    ASSERT_TRUE(game.Start(&error)) << error;
    // Killed once the first level has ended (the recording is written out then).
    std::optional<uint64_t> levelEnd;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(400);
    // Reads the growing trace again about every 50 ms. The loop also ends when the game exits by
    // itself or 400 s have passed, and the assertion after it catches both if no level end was
    // seen.
    while (!levelEnd && game.Running() && std::chrono::steady_clock::now() < until) {
        for (const auto& l : game.Trace())
            if (l.value("kind", "") == "levelOutcome") levelEnd = l["frame"].get<uint64_t>();
        if (!levelEnd) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(levelEnd) << game.Describe();
    game.Kill(SIGKILL);
    // Death by a signal is reported as 128 plus its number, so SIGKILL (9) gives 137.
    ASSERT_EQ(game.Wait(30), 128 + SIGKILL) << "the run ended before the kill\n" << game.Describe();

    GameRun back = Replay("killed-replay", file);
    ASSERT_EQ(back.code, 0) << back.game->Describe();
    std::smatch m;
    const std::string out = back.game->Stdout();
    ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(replayed (\d+) frame)"))) << out;
    const uint64_t played = std::stoull(m[1]);
    EXPECT_GT(played, *levelEnd) << "the level's end was written out";
    EXPECT_NE(out.find("cut short"), std::string::npos) << out;
    // Up to the last frame written, the replay traces what the killed run did.
    auto upTo = [played](const Strings& lines) {
        // The replay reports a count while the trace holds frame numbers: 500 frames replayed keep
        // numbers up to 499 and drop 500. Both sides are trimmed, as the killed run may have
        // traced frames that never reached its recording.
        Strings kept;
        for (const auto& l : lines)
            if (json::parse(l)["frame"].get<uint64_t>() < played) kept.push_back(l);
        return kept;
    };
    // A half-written last line has to go before upTo runs, because the json::parse there throws on
    // broken input.
    Strings recorded = Comparable(game.TracePath(), game.DataDir());
    if (!recorded.empty() && json::parse(recorded.back(), nullptr, false).is_discarded())
        recorded.pop_back();  // cut by the kill
    const std::string diff = FirstDifference(
        upTo(recorded), upTo(Comparable(back.game->TracePath(), back.game->DataDir())));
    EXPECT_EQ(diff, "") << diff;
}

TEST(Replay, AReportBundleHoldsTheSessionAndItsReplayPlays) {
    // The bundle of a short run: replay, trace, log and the stored files.
    const auto folder = Folder("bundle");
    const fs::path bundle = folder / "report";
    GameRun rec =
        Play("bundle", {"--autoplay", "1", "--seed", "2", "--report-bundle", bundle.string()});
    ASSERT_EQ(rec.code, 0) << rec.game->Describe();
    for (const char* name : {"replay.jsonl", "trace.jsonl", "log.txt", "settings.db", "zorvad"})
        EXPECT_TRUE(fs::exists(bundle / name)) << name;
    // The replay runs under a name of its own: reusing "bundle" would empty the folder that holds
    // the file it is about to play.
    GameRun back = Replay("bundle-replay", bundle / "replay.jsonl");
    EXPECT_EQ(back.code, 0) << back.game->Describe();
}

}  // namespace
}  // namespace rr::e2e
