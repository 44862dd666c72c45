#pragma once
#include <string>
#include <vector>

namespace rr {

// One bottle arrangement variant: the bottle-group template of each of the
// player's stages, in stage order.
struct Bottles {
    std::vector<std::string> bottles;
};

}  // namespace rr
