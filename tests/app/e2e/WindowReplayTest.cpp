/*
 * Records a game session driven by xdotool, then replays the recording twice and checks what each
 * run left on disk. A generated bash script does the recording and the windowed replay in turn,
 * while the headless replay goes through GameProcess. The runs share one folder, which the script
 * fills and the C++ side reads only after the script has ended. The recorded and headless traces
 * are compared line by line once their data folder paths are made alike.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/e2e/GameProcess.h"

namespace rr::e2e {
namespace {

namespace fs = std::filesystem;

bool OnPath(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Trace lines with each occurrence of the data folder's path replaced, since the runs compared use
// different folders. A file that cannot be opened gives an empty list.
std::vector<std::string> Lines(const fs::path& file, const std::string& dataDir) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Searching resumes at the replacement, so several paths in one line are all handled. The
        // folder must not be an empty string: that is found at every position and the loop would
        // not end.
        for (size_t at = line.find(dataDir); at != std::string::npos; at = line.find(dataDir, at))
            line.replace(at, dataDir.size(), "<data>");
        lines.push_back(line);
    }
    return lines;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A person's session in a real window under a virtual display: the pointer
// and keyboard events come from the X server (xdotool), through SDL, like a
// player's. Then the recording plays back headless to the same trace, and in
// a window with a picture of one frame.
TEST(WindowReplay, APointerDrivenWindowSessionReplaysHeadlessToTheSameTrace) {
    if (!OnPath("xvfb-run") || !OnPath("xdotool"))
        GTEST_SKIP() << "needs xvfb-run and xdotool (scripts/setup.sh installs them)";
    const fs::path folder = GameProcess::RunsRoot() / "replay" / "window";
    // Leftovers of an earlier run must go first: the script greps trace.jsonl to learn how far the
    // game has come, and an old trace would answer at once.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path script = folder / "session.sh";
    {
        // The inner block closes the stream, so the script is completely written before bash reads
        // it. Its drags move in five integer steps: from 227,753 to 287,661 the first stop is
        // 239,735 and the last is the target itself.
        std::ofstream s(script);
        // Coordinates are the 540x960 window's, from its top-left corner.
        s << R"(#!/bin/bash
set -u
B="$1"; F="$2"
export ALSOFT_DRIVERS=null  # a silent sound device that opens, as on a phone
"$B" --window 540x960 --data-dir "$F/data" --trace "$F/trace.jsonl" --record "$F/replay.jsonl" \
     --seconds 30 >"$F/record.out" 2>"$F/record.err" &
pid=$!
W=""
for i in $(seq 1 300); do
  W=$(xdotool search --name "Range Rivals" 2>/dev/null | head -1); [ -n "$W" ] && break; sleep 0.1
done
[ -z "$W" ] && { echo "no window"; kill $pid; exit 1; }
# Waits for a trace line with $1, up to $2 tenths of a second.
seen() { for i in $(seq 1 "$2"); do grep -q "$1" "$F/trace.jsonl" 2>/dev/null && return 0; sleep 0.1; done; return 1; }
press() { xdotool mousemove --window "$W" "$1" "$2"; sleep 0.3; xdotool mousedown 1; sleep 0.3; xdotool mouseup 1; }
seen '"screen":"nameEntry"' 600 || { echo "no name entry"; kill $pid; exit 1; }
sleep 2
# The name: tap the field, type, OK (again if the game was still busy).
for try in 1 2 3; do
  press 270 375; sleep 1
  xdotool type --delay 150 "BOB"; sleep 1
  press 270 470
  seen '"kind":"name"' 50 && break
done
sleep 2
press 270 590
seen '"state":"LEVEL_STARTED"' 100 || press 270 590
sleep 3
# Load the gun by hand: each bullet from the bench onto the magazine, then the magazine in.
drag() {
  xdotool mousemove --window "$W" "$1" "$2" mousedown 1; sleep 0.2
  for t in 1 2 3 4 5; do
    xdotool mousemove --window "$W" $(( $1 + ($3 - $1) * t / 5 )) $(( $2 + ($4 - $2) * t / 5 )); sleep 0.1
  done
  sleep 0.4; xdotool mouseup 1; sleep 0.8
}
drag 227 753 287 661
drag 189 753 287 661
drag 150 753 287 661
drag 287 651 287 661
sleep 1
# Aim and fire: press, drag a little, release.
for k in 1 2 3 4 5 6; do
  xdotool mousemove --window "$W" 270 624 mousedown 1; sleep 0.3
  xdotool mousemove --window "$W" 280 626; sleep 0.2
  xdotool mousemove --window "$W" 290 623; sleep 0.3
  xdotool mouseup 1; sleep 2
done
wait $pid
echo "record exit $?"
"$B" --replay "$F/replay.jsonl" --window 540x960 --data-dir "$F/window-replay-data" \
     --screenshot-at 200 "$F/frame200.png" >"$F/window-replay.out" 2>"$F/window-replay.err"
echo "window replay exit $?"
)";
    }
    const std::string cmd = "timeout 600 xvfb-run -a -s '-screen 0 1080x1920x24' bash " +
                            script.string() + " " + GameProcess::Binary() + " " + folder.string() +
                            " > " + (folder / "session.out").string() + " 2>&1";
    // The script ends with an echo, so status 0 shows only that it got to its end. It exits 1 if
    // the window or the name entry never appears, and timeout gives a nonzero status after 600
    // seconds. How the two game runs ended is read from the printed text below.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadAll(folder / "session.out");
    const std::string session = ReadAll(folder / "session.out");
    EXPECT_NE(session.find("record exit 0"), std::string::npos)
        << session << ReadAll(folder / "record.err");
    EXPECT_NE(session.find("window replay exit 0"), std::string::npos)
        << session << ReadAll(folder / "window-replay.err");
    EXPECT_TRUE(fs::exists(folder / "frame200.png")) << ReadAll(folder / "window-replay.err");

    // The pointer really came from the window: presses, drags and the typed name.
    const std::string recording = ReadAll(folder / "replay.jsonl");
    EXPECT_NE(recording.find("\"window\":true"), std::string::npos);
    EXPECT_NE(recording.find("[\"d\","), std::string::npos);
    EXPECT_NE(recording.find("[\"m\","), std::string::npos);
    EXPECT_NE(recording.find("[\"u\","), std::string::npos);
    EXPECT_NE(recording.find("\"type\""), std::string::npos) << "no typed text recorded";

    // The replay gets a data folder of its own, so settings stored there by the recorded session
    // do not carry over into it.
    GameProcess back(folder / "headless", folder / "headless" / "data",
                     {"--replay", (folder / "replay.jsonl").string()});
    std::string error;
    ASSERT_TRUE(back.Start(&error)) << error;
    // The trace is read only after the process has ended, when nothing more will be added to it.
    ASSERT_EQ(back.Wait(600), 0) << back.Describe();
    // Each trace is stripped of its own folder: data/x in one and headless/data/x in the other
    // both come out as <data>/x.
    const auto recorded = Lines(folder / "trace.jsonl", (folder / "data").string());
    const auto replayed = Lines(back.TracePath(), back.DataDir().string());
    // Two empty traces would compare equal, so a minimum length is needed for the comparison to
    // mean anything.
    EXPECT_GT(recorded.size(), 20u) << "the session did little";
    EXPECT_EQ(recorded, replayed);
    bool named = false;
    for (const auto& l : recorded)
        named = named || l.find("\"kind\":\"name\"") != std::string::npos;
    EXPECT_TRUE(named) << "the typed name did not reach the game";
}

}  // namespace
}  // namespace rr::e2e
