#pragma once
#include <string>

namespace rr {

// One kind of object the pool keeps ready: the template to copy (its copies'
// tag is the pool key), how many copies to make when the scene starts, and
// whether a request may add one more copy when every copy is busy.
struct ObjectPoolItem {
    std::string objectToPool;  // template name
    int amountToPool = 0;
    bool shouldExpand = false;
};

}  // namespace rr
