#include "platform/core/BlockPool.h"

#include <algorithm>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define RR_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define RR_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define RR_POISON(p, n) ((void)(p), (void)(n))
#define RR_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace rr {

namespace {

constexpr std::size_t kClasses = BlockPool::kLargestBlock / BlockPool::kGranule;

std::size_t ClassOf(std::size_t size) {
    return (size + BlockPool::kGranule - 1) / BlockPool::kGranule - 1;
}

struct Lists {
    std::mutex mutex;
    std::vector<void*> free[kClasses];
    std::size_t made[kClasses] = {};
    BlockPool::Stats stats;
};

// Never torn down: objects held by statics may still go after main returns.
Lists& TheLists() {
    static Lists* lists = new Lists;
    return *lists;
}

// A class's free list has room for every block the class ever made, so
// handing blocks back (a stage torn down) never grows it.
void Room(Lists& lists, std::size_t c, std::size_t made) {
    auto& list = lists.free[c];
    if (list.capacity() < made) list.reserve(std::max<std::size_t>(64, 2 * made));
}

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > kLargestBlock) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    Lists& lists = TheLists();
    {
        std::lock_guard lock(lists.mutex);
        ++lists.stats.taken;
        ++lists.stats.outstanding;
        if (auto& list = lists.free[c]; !list.empty()) {
            void* p = list.back();
            list.pop_back();
            RR_UNPOISON(p, (c + 1) * kGranule);
            return p;
        }
        ++lists.stats.fromSystem;
        Room(lists, c, ++lists.made[c]);
    }
    return ::operator new((c + 1) * kGranule);
}

void BlockPool::Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size == 0) size = 1;
    if (size > kLargestBlock) {
        ::operator delete(p);
        return;
    }
    const std::size_t c = ClassOf(size);
    Lists& lists = TheLists();
    std::lock_guard lock(lists.mutex);
    --lists.stats.outstanding;
    lists.free[c].push_back(p);
    RR_POISON(p, (c + 1) * kGranule);
}

void BlockPool::Reserve(std::size_t blocks, std::size_t size) {
    if (size == 0 || size > kLargestBlock) return;
    const std::size_t c = ClassOf(size);
    Lists& lists = TheLists();
    std::lock_guard lock(lists.mutex);
    auto& list = lists.free[c];
    while (list.size() < blocks) {
        Room(lists, c, ++lists.made[c]);
        void* p = ::operator new((c + 1) * kGranule);
        list.push_back(p);
        RR_POISON(p, (c + 1) * kGranule);
    }
}

BlockPool::Stats BlockPool::stats() {
    Lists& lists = TheLists();
    std::lock_guard lock(lists.mutex);
    return lists.stats;
}

}  // namespace rr
