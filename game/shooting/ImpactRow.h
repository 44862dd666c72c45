#pragma once
#include <string_view>

namespace rr {

class Impact;

// One row of the impact table: the tag it answers, an optional further
// condition, and what a touch does.
struct ImpactRow {
    std::string_view tag;
    bool (*applies)(const Impact&) = nullptr;  // nullptr: whenever the tag matches
    void (*effect)(Impact&) = nullptr;         // nullptr: the row does nothing
    std::string_view name;                     // for the trace
};

}  // namespace rr
