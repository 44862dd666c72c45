#pragma once
#include <stdexcept>
#include <string>

namespace rr {

// A fault in the authored scene (a missing child, an index past a list).
class ContentError : public std::runtime_error {
  public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rr
