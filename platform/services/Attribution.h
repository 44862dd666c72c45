#pragma once
#include <string_view>

namespace rr {

class Analytics;

// The attribution service stand-in: tracks an event by its token. Events go
// to the same trace and analytics.jsonl as analytics, with kind "attribution".
class Attribution {
  public:
    explicit Attribution(Analytics& analytics) : analytics_(analytics) {}

    // Tokens are six lower-case letters or digits; others are still recorded
    // but warned about, since the real service would drop them.
    void TrackEvent(std::string_view token);
    static bool IsValidToken(std::string_view token);

  private:
    Analytics& analytics_;
};

}  // namespace rr
