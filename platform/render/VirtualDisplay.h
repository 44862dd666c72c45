#pragma once
#include <sys/types.h>
#include <string>

namespace rr {

// A display for windowed tests and benchmarks on machines without one: when
// DISPLAY is unset it starts its own Xvfb server (which picks a free display
// number itself) and points DISPLAY at it; the server stops with this object.
// Mesa's software GL is selected unless the caller chose otherwise.
class VirtualDisplay {
  public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // True when a display is there (already, or started now); false with a
    // reason when Xvfb could not be started.
    bool Ensure(std::string& error, const std::string& screen = "1024x1024x24");
    bool startedServer() const { return pid_ > 0; }
    const std::string& display() const { return display_; }

    void Stop();

  private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace rr
