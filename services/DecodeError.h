#pragma once
#include <fmt/format.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Zorvad {

// A section file that cannot be read back: what is wrong and the byte offset
// of the record where it was found.
class DecodeError : public std::runtime_error {
  public:
    DecodeError(const std::string& what, size_t offset)
        : std::runtime_error(fmt::format("{} (at byte {})", what, offset)),
          reason_(what),
          offset_(offset) {}

    const std::string& reason() const { return reason_; }
    size_t offset() const { return offset_; }

  private:
    std::string reason_;
    size_t offset_;
};

}  // namespace Zorvad
