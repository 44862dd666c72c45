/*
 * Writes replay files to the temp directory, reads them back and checks that each frame survives
 * exactly, that a torn tail is dropped and that damaged files are refused with a reason. Sample
 * supplies the header and Recorded adds the frame lines, which most cases then extend or spoil by
 * hand. The remaining tests cover Base64 and the trace digest that lets two runs be compared.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Base64.h"
#include "app/ReplayFile.h"
#include "app/TraceDigest.h"

namespace rr {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running side by side from sharing a file.
fs::path TempFile(const std::string& name) {
    return fs::temp_directory_path() /
           ("rr-replay-" + std::to_string(::getpid()) + "-" + name + ".jsonl");
}

void WriteText(const fs::path& p, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on file before a
    // test reads it.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

ReplayFile Sample() {
    ReplayFile r;
    r.build = "abc123";
    r.seed = 42;
    r.args = {"--autoplay", "2", "--ads", "skipped"};
    r.remoteConfig = std::string("{\"themeNRt\":4}");
    // The explicit length of 9 keeps the bytes from the NUL on; without it the string would end
    // after the 6 letters.
    r.files["settings.db"] = std::string("SQLite\0\x01\xff", 9);
    r.screenWidth = 600;
    r.screenHeight = 1000;
    return r;
}

std::string Recorded(const ReplayFile& header, const std::vector<ReplayFile::Frame>& frames) {
    std::string text = header.HeaderLine() + "\n";
    // No real frame has length -1, so the first line must state its own; later lines are written
    // against the length before them.
    float dt = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        ReplayFile::AppendFrameLine(text, i, frames[i], dt);
        dt = frames[i].dt;
    }
    return text;
}

TEST(ReplayFile, AFrameReadsBackAsItWasWritten) {
    ReplayFile::Frame a;
    a.dt = 0.1f / 3.0f;  // a length with no short decimal form
    a.input = {PointerEvent{PointerEvent::Type::Down, {12.25f, 1e-3f}, 0},
               PointerEvent{PointerEvent::Type::Move, {1.0f / 3.0f, 959.5f}, 7},
               KeyEvent{Key::A, true}, PointerEvent{PointerEvent::Type::Up, {0, 0}, 0}};
    a.text = {{false, UiSystem::TextOp::Type, "Zoë \"x\"\n"},
              {true, UiSystem::TextOp::Backspace, ""},
              {true, UiSystem::TextOp::Submit, ""}};
    a.screen = std::make_pair(720, 1280);
    a.ads = {"rewarded_shown", "result:skipped"};
    a.traceLines = 3;
    a.traceDigest = 0x00ff00ff00ff00ffull;
    ReplayFile::Frame b;  // same length, nothing else: a bare line
    b.dt = a.dt;
    const fs::path file = TempFile("roundtrip");
    // The end line carries the number of frames, and reading it sets ended.
    WriteText(file, Recorded(Sample(), {a, b}) + "{\"end\":2}\n");

    ReplayFile r;
    std::string error;
    ASSERT_TRUE(ReplayFile::Read(file, r, error)) << error;
    fs::remove(file);
    EXPECT_EQ(r.seed, 42u);
    EXPECT_EQ(r.args, Sample().args);
    EXPECT_EQ(r.remoteConfig, Sample().remoteConfig);
    EXPECT_EQ(r.files, Sample().files);
    EXPECT_EQ(r.screenWidth, 600);
    EXPECT_TRUE(r.ended);
    EXPECT_FALSE(r.cut);
    ASSERT_EQ(r.frames.size(), 2u);
    const auto& f = r.frames[0];
    // Exact equality on purpose: a replay has to step by the very same float, so the written
    // digits must restore it fully.
    EXPECT_EQ(f.dt, a.dt);
    EXPECT_EQ(r.frames[1].dt, a.dt);
    ASSERT_EQ(f.input.size(), 4u);
    const auto& move = std::get<PointerEvent>(f.input[1]);
    EXPECT_EQ(move.type, PointerEvent::Type::Move);
    EXPECT_EQ(move.position.x, 1.0f / 3.0f);
    EXPECT_EQ(move.pointer, 7);
    EXPECT_EQ(std::get<PointerEvent>(f.input[0]).position.y, 1e-3f);
    EXPECT_EQ(std::get<KeyEvent>(f.input[2]).key, Key::A);
    ASSERT_EQ(f.text.size(), 3u);
    EXPECT_EQ(f.text[0].text, "Zoë \"x\"\n");
    EXPECT_FALSE(f.text[0].inFrame);
    EXPECT_EQ(f.text[2].op, UiSystem::TextOp::Submit);
    EXPECT_EQ(f.screen, a.screen);
    EXPECT_EQ(f.ads, a.ads);
    EXPECT_EQ(f.traceLines, 3u);
    EXPECT_EQ(f.traceDigest, a.traceDigest);
    // Only the frame length carries over to a bare line; the trace count starts again at 0.
    EXPECT_EQ(r.frames[1].traceLines, 0u);
}

TEST(ReplayFile, ATornLastLineIsLeftOutAndTheFramesBeforeItPlay) {
    ReplayFile::Frame f;
    std::string text = Recorded(Sample(), {f, f, f});
    // Frames 0 to 2 are whole; this fourth line has neither its closing brackets nor a line break.
    text += "{\"f\":3,\"in\":[[\"d\",1";  // the write a kill cut
    const fs::path file = TempFile("torn");
    WriteText(file, text);
    ReplayFile r;
    std::string error;
    ASSERT_TRUE(ReplayFile::Read(file, r, error)) << error;
    fs::remove(file);
    EXPECT_EQ(r.frames.size(), 3u);
    EXPECT_TRUE(r.cut);
    EXPECT_FALSE(r.ended);
}

TEST(ReplayFile, FilesItCannotPlayAreRefusedWithTheReason) {
    const std::string header = Sample().HeaderLine();
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    std::string otherVersion = header;
    // 11 is the length of "version":1 with its quotes, so just the number changes.
    otherVersion.replace(otherVersion.find("\"version\":1"), 11, "\"version\":7");
    const Case cases[] = {
        {"empty", "", "holds no whole line"},
        {"trace", "{\"frame\":0,\"kind\":\"run\"}\n", "is not a replay"},
        {"version", otherVersion + "\n", "format version 7 made by build abc123"},
        {"frame-skipped", header + "\n{\"f\":0}\n{\"f\":2}\n",
         "line 3 is damaged (frame 2 where frame 1 was due)"},
        {"bad-event", header + "\n{\"f\":0,\"in\":[[\"q\",1,2]]}\n", "line 2 is damaged"},
        {"bad-digest", header + "\n{\"f\":0,\"n\":2,\"h\":\"xyz\"}\n", "trace digest is damaged"},
        {"negative-dt", header + "\n{\"f\":0,\"dt\":-1}\n", "not a frame length"},
        {"not-json", header + "\n{\"f\":0\n", "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = TempFile(c.name);
        WriteText(file, c.text);
        ReplayFile r;
        std::string error;
        EXPECT_FALSE(ReplayFile::Read(file, r, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        fs::remove(file);
    }
    ReplayFile r;
    std::string error;
    EXPECT_FALSE(ReplayFile::Read(TempFile("missing"), r, error));
    EXPECT_NE(error.find("cannot read the replay"), std::string::npos) << error;
}

TEST(Base64, EncodesAndDecodesEveryTailLength) {
    // One byte left over gives two characters and "==", two bytes give three and "=". The last
    // case begins with a NUL and so needs its length.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\0\xff\x10", 3), "AP8Q"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // In order: a length that is no multiple of 4, a lone character with only 6 bits, padding in
    // the middle, a character outside the alphabet, and padding in front.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9!", "=Zm9"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(TraceDigest, TheRunsPathsCountAsMarksButOnlyWhole) {
    TraceDigest rec, rep;
    rec.AddPath("d1", "<data>");
    rep.AddPath("/tmp/fresh-Ab12", "<data>");
    rec.KeepLines(true);
    rec.Add(R"({"kind":"run","data_dir":"d1"})");
    rec.Add(R"({"kind":"log","text":"d1/settings.db"})");
    // "playerStand1" happens to end in "d1", the recorded data directory; replacing it there would
    // make the two digests differ.
    rec.Add(R"({"kind":"stand","stand":"playerStand1"})");
    rep.Add(R"({"kind":"run","data_dir":"/tmp/fresh-Ab12"})");
    rep.Add(R"({"kind":"log","text":"/tmp/fresh-Ab12/settings.db"})");
    rep.Add(R"({"kind":"stand","stand":"playerStand1"})");
    EXPECT_EQ(rec.value(), rep.value());
    EXPECT_EQ(rec.lines(), 3u);
    EXPECT_EQ(rec.kept()[2], R"({"kind":"stand","stand":"playerStand1"})");

    TraceDigest other;
    other.Add(R"({"kind":"stand","stand":"playerStand2"})");
    TraceDigest same;
    same.Add(R"({"kind":"stand","stand":"playerStand1"})");
    // Shows that the digest depends on the text, so the equality above means something.
    EXPECT_NE(other.value(), same.value());
    // After a reset the earlier lines must leave no trace in the value or the count.
    same.Reset();
    other.Reset();
    EXPECT_EQ(other.value(), same.value());
    EXPECT_EQ(same.lines(), 0u);
}

}  // namespace
}  // namespace rr
