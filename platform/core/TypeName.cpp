/*
 * Demangles a type's name, falling back to the raw one, and strips a leading rr::.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace rr {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so free must release the result.
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && d) ? d.get() : type.name();
    if (name.rfind("rr::", 0) == 0) name.erase(0, 4);
    return name;
}

}  // namespace rr
