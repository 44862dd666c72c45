#pragma once
#include <string>
#include <typeinfo>

namespace rr {

// Readable name of a type for log lines ("GameManager", not its mangled form).
std::string TypeName(const std::type_info& type);

}  // namespace rr
