#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace rr {

class Trace;

enum class HapticKind { Selection, Light, Medium, Heavy, Rigid, Soft, Failure };
inline constexpr int kHapticKinds = 7;

// How a kind feels on a rumble motor.
struct HapticPulse {
    float strength = 0;  // 0..1
    float seconds = 0;
};

// Haptic feedback by kind, with the player's on/off switch. Every request is
// traced (with whether it played); a player hook (the window's rumble) feels
// the ones that play.
class Haptics {
  public:
    using Player = std::function<void(HapticKind, HapticPulse)>;

    explicit Haptics(Trace& trace) : trace_(trace) {}

    void Play(HapticKind kind);
    void SetEnabled(bool on);
    bool enabled() const { return enabled_; }

    void SetPlayer(Player player) { player_ = std::move(player); }

    int PlayedCount(HapticKind kind) const { return played_[static_cast<size_t>(kind)]; }
    int PlayedTotal() const;
    std::optional<HapticKind> lastPlayed() const { return last_; }

    static const char* Name(HapticKind kind);
    static std::optional<HapticKind> Parse(std::string_view name);
    static HapticPulse PulseFor(HapticKind kind);

  private:
    Trace& trace_;
    bool enabled_ = true;
    Player player_;
    std::array<int, kHapticKinds> played_{};
    std::optional<HapticKind> last_;
};

}  // namespace rr
