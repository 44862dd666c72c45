#pragma once
#include <stdexcept>

namespace rr {

// An ads-network call that failed (used before initialising, or a scripted
// failure). The ads adaptor guards every call and logs it.
class AdsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace rr
