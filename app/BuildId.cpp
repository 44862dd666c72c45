/*
 * Hands out the build's name, RR_BUILD_ID, as a C string.
 */
#include "app/BuildId.h"

#include "RrBuildId.h"

namespace rr {

const char* BuildId() {
    return RR_BUILD_ID;
}

}  // namespace rr
