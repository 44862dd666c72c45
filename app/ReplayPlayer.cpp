/*
 * Steps an engine through a recorded session and compares each frame's trace digest with the
 * recorded one. The clock hook, the input feed and the input-phase system installed here look up
 * the frame at next_, so they hand out the data of the frame that StepNext is running. StepNext
 * moves next_ on only after the comparison, and the first mismatch makes done() true, which ends
 * playback and leaves the details for PartingReport.
 */
#include "app/ReplayPlayer.h"

#include <fmt/format.h>

#include "app/BuildId.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/services/Trace.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"
#include "platform/ui/UiSystem.h"

namespace rr {

namespace {
// Trace lines of the parting frame shown in the report.
constexpr size_t kShownLines = 12;
}  // namespace

ReplayPlayer::ReplayPlayer(Engine& engine, const ReplayFile& replay)
    : engine_(engine), replay_(replay) {
    digest_.KeepLines(true);
}

// The installed callbacks capture this, so they are taken out before the player goes. The engine
// and the trace are still used here and have to outlive it.
ReplayPlayer::~ReplayPlayer() {
    if (trace_) trace_->SetLineTap(nullptr);
    if (auto* input = engine_.Get<Input>()) input->feed = nullptr;
    if (systemId_) engine_.RemoveSystem(systemId_);
    Clock::wallClockHook = nullptr;
}

// A read of another kind than the recorded one gets the live value and leaves clockRead_ in place,
// so a later read of the right kind still gets the recorded value.
void ReplayPlayer::FeedClock() {
    Clock::wallClockHook = [this](Clock::WallRead what, int64_t read) {
        if (next_ >= replay_.frames.size()) return read;
        const auto& values = replay_.frames[next_].clock;
        // A replay that asks for more, or for another reading, has parted; its
        // trace says where.
        if (clockRead_ >= values.size() || values[clockRead_].first != what) return read;
        return values[clockRead_++].second;
    };
}

void ReplayPlayer::ListenToTrace(Trace& trace) {
    trace_ = &trace;
    trace.SetLineTap([this](std::string_view, std::string_view line) { digest_.Add(line); });
}

void ReplayPlayer::FeedInput() {
    Input* input = engine_.Get<Input>();
    if (!input) return;
    input->feed = [this](Input& in) {
        // The frame being stepped is the one StepNext is playing.
        if (next_ >= replay_.frames.size()) return;
        for (const auto& q : replay_.frames[next_].input)
            std::visit([&](const auto& e) { in.Push(e); }, q);
    };
}

void ReplayPlayer::TypeInFrames() {
    systemId_ = engine_.AddSystem(Phase::Input, [this](Engine&) {
        if (next_ < replay_.frames.size()) ApplyText(replay_.frames[next_], true);
    });
}

// Called twice a frame over the same list: once before the step for text typed ahead of it, once
// from the input phase for text typed inside it.
void ReplayPlayer::ApplyText(const ReplayFile::Frame& f, bool inFrame) {
    UiSystem* ui = engine_.Get<UiSystem>();
    if (!ui) return;
    for (const auto& t : f.text) {
        if (t.inFrame != inFrame) continue;
        switch (t.op) {
            case UiSystem::TextOp::Type:
                ui->TypeText(t.text);
                break;
            case UiSystem::TextOp::Backspace:
                ui->Backspace();
                break;
            case UiSystem::TextOp::Submit:
                ui->Submit();
                break;
        }
    }
}

bool ReplayPlayer::StepNext() {
    if (done()) return false;
    const ReplayFile::Frame& f = replay_.frames[next_];
    // The size is set before the text and the step, as the recorder notes a change before it
    // steps.
    if (f.screen) {
        Screen::width = f.screen->first;
        Screen::height = f.screen->second;
    }
    ApplyText(f, false);
    engine_.Step(f.dt);
    // The digest is compared only when the recording has lines; for a frame without them a count
    // of zero is enough.
    if (digest_.lines() != f.traceLines || (f.traceLines > 0 && digest_.value() != f.traceDigest)) {
        partedAt_ = next_;
        partedLines_ = digest_.lines();
        partedDigest_ = digest_.value();
        // Copied now, because Reset clears the kept lines.
        partedText_ = digest_.kept();
    }
    // Reset follows the step rather than preceding it, so lines traced between two steps count
    // towards the later frame, as they do in the recorder.
    digest_.Reset();
    ++next_;
    clockRead_ = 0;
    return !parted();
}

std::string ReplayPlayer::PartingReport() const {
    if (!partedAt_) return {};
    const ReplayFile::Frame& f = replay_.frames[*partedAt_];
    std::string out = fmt::format(
        "the replay parts from its recording at frame {}: the recording traced {} line(s) "
        "(digest {:016x}) there, the replay {} (digest {:016x})",
        *partedAt_, f.traceLines, f.traceLines ? f.traceDigest : 0, partedLines_,
        partedLines_ ? partedDigest_ : 0);
    if (replay_.build != BuildId())
        out += fmt::format("; it was recorded by build {} and this is build {}", replay_.build,
                           BuildId());
    if (!partedText_.empty()) {
        out += "\n  the replay's trace at that frame:";
        // With 15 lines kept, 12 are shown and the last line says "... and 3 more".
        for (size_t i = 0; i < partedText_.size() && i < kShownLines; ++i)
            out += "\n    " + partedText_[i];
        if (partedText_.size() > kShownLines)
            out += fmt::format("\n    ... and {} more", partedText_.size() - kShownLines);
    }
    return out;
}

}  // namespace rr
