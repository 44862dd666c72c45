#pragma once
#include <stdexcept>

namespace Zorvad {

// An adaptor used before its init. Callers match on the message, so it stays
// exactly as the framework has always written it.
class AdaptorNotInitialized : public std::logic_error {
  public:
    static constexpr const char* kMessage = "Adaptor has been not initilized!!!!!!";
    AdaptorNotInitialized() : std::logic_error(kMessage) {}
};

}  // namespace Zorvad
