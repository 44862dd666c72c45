/*
 * Maps each haptic kind to a trace name and a rumble pulse, and plays requests while the switch is
 * on. Play traces the request, then updates the counters and calls the player hook if enabled.
 * Parse is the inverse of Name.
 */
#include "platform/services/Haptics.h"

#include "platform/services/Trace.h"

namespace rr {

const char* Haptics::Name(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return "selection";
        case HapticKind::Light:
            return "light";
        case HapticKind::Medium:
            return "medium";
        case HapticKind::Heavy:
            return "heavy";
        case HapticKind::Rigid:
            return "rigid";
        case HapticKind::Soft:
            return "soft";
        case HapticKind::Failure:
            return "failure";
    }
    return "?";
}

// Tries the values 0 to kHapticKinds - 1 against Name, so a new kind needs the constant raised, a
// name here and a pulse in PulseFor. Matching is exact, including case.
std::optional<HapticKind> Haptics::Parse(std::string_view name) {
    for (int i = 0; i < kHapticKinds; ++i)
        if (name == Name(static_cast<HapticKind>(i))) return static_cast<HapticKind>(i);
    return std::nullopt;
}

HapticPulse Haptics::PulseFor(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return {0.15f, 0.01f};
        case HapticKind::Light:
            return {0.3f, 0.02f};
        case HapticKind::Medium:
            return {0.55f, 0.03f};
        case HapticKind::Heavy:
            return {0.9f, 0.04f};
        case HapticKind::Rigid:
            return {0.7f, 0.015f};
        case HapticKind::Soft:
            return {0.4f, 0.05f};
        case HapticKind::Failure:
            return {0.8f, 0.25f};
    }
    return {};
}

// The trace comes before the switch is checked, so a muted request is still written, with "played"
// false. Counts and the last kind change even when no player is set.
void Haptics::Play(HapticKind kind) {
    if (trace_.enabled()) trace_.Write("haptic", {{"haptic", Name(kind)}, {"played", enabled_}});
    if (!enabled_) return;
    ++played_[static_cast<size_t>(kind)];
    last_ = kind;
    if (player_) player_(kind, PulseFor(kind));
}

void Haptics::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (trace_.enabled()) trace_.Write("haptics_switch", {{"on", on}});
}

int Haptics::PlayedTotal() const {
    int n = 0;
    for (int c : played_) n += c;
    return n;
}

}  // namespace rr
