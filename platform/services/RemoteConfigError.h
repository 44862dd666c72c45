#pragma once
#include <stdexcept>

namespace rr {

// A remote-configuration read that failed. Callers catch it, log it and keep
// their defaults.
class RemoteConfigError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace rr
