#pragma once

namespace rr {

// The sound library under OpenAL prints its own lines straight to standard
// error ("ALSA lib ... cannot find card '0'") on a machine without a sound
// card. Routed here, they become info lines of the log: in the trace, and on
// standard error only with --verbose.
class AlsaMessages {
  public:
    // Installs the handler once; false when the library is not on this
    // machine (then there is nothing to quiet).
    static bool RouteToLog();
};

}  // namespace rr
