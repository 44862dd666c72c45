#include "platform/core/BlockPool.h"

#include <algorithm>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define RR_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define RR_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
// Each block is fenced off from the next by a poisoned gap, so that the
// sanitizer still sees a write past its end.
constexpr std::size_t kFence = 16;
#else
#define RR_POISON(p, n) ((void)(p), (void)(n))
#define RR_UNPOISON(p, n) ((void)(p), (void)(n))
constexpr std::size_t kFence = 0;
#endif

namespace rr {

namespace {

constexpr std::size_t kClasses = BlockPool::kLargestBlock / BlockPool::kGranule;
// A class grows by half of what it has made, in one piece of the system
// heap, between these bounds: a stand of many pieces takes a few pieces of
// the heap, not one per block.
constexpr std::size_t kFewestBlocks = 8;
constexpr std::size_t kLargestChunk = 64 * 1024;

std::size_t ClassOf(std::size_t size) {
    return (size + BlockPool::kGranule - 1) / BlockPool::kGranule - 1;
}
std::size_t BlockOf(std::size_t c) {
    return (c + 1) * BlockPool::kGranule;
}

struct Lists {
    std::mutex mutex;
    std::vector<void*> free[kClasses];
    std::size_t made[kClasses] = {};
    BlockPool::Stats stats;
    std::vector<void*> chunks;  // kept, so that the blocks in them stay reachable
};

// Never torn down: objects held by statics may still go after main returns.
Lists& TheLists() {
    static Lists* lists = new Lists;
    return *lists;
}

// Makes at least `blocks` new blocks of class `c` and puts them on its free
// list. The list has room for every block the class ever made, so handing
// blocks back (a stage torn down) never grows it.
void Grow(Lists& lists, std::size_t c, std::size_t blocks) {
    const std::size_t block = BlockOf(c);
    const std::size_t stride = block + kFence;
    const std::size_t n =
        std::max(blocks, std::clamp(lists.made[c] / 2, kFewestBlocks,
                                    std::max<std::size_t>(1, kLargestChunk / stride)));
    lists.made[c] += n;
    auto& list = lists.free[c];
    if (list.capacity() < lists.made[c]) list.reserve(std::max<std::size_t>(64, 2 * lists.made[c]));
    lists.stats.fromSystem += n;
    auto* chunk = static_cast<unsigned char*>(::operator new(n* stride));
    lists.chunks.push_back(chunk);
    RR_POISON(chunk, n * stride);  // a block is opened as it is handed out
    for (std::size_t i = n; i-- > 0;) list.push_back(chunk + i * stride);
}

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > kLargestBlock) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    Lists& lists = TheLists();
    std::lock_guard lock(lists.mutex);
    auto& list = lists.free[c];
    if (list.empty()) Grow(lists, c, 1);
    ++lists.stats.taken;
    ++lists.stats.outstanding;
    void* p = list.back();
    list.pop_back();
    RR_UNPOISON(p, BlockOf(c));
    return p;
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
    RR_POISON(p, BlockOf(c));
}

void BlockPool::Reserve(std::size_t blocks, std::size_t size) {
    if (size == 0 || size > kLargestBlock) return;
    const std::size_t c = ClassOf(size);
    Lists& lists = TheLists();
    std::lock_guard lock(lists.mutex);
    if (lists.free[c].size() < blocks) Grow(lists, c, blocks - lists.free[c].size());
}

BlockPool::Stats BlockPool::stats() {
    Lists& lists = TheLists();
    std::lock_guard lock(lists.mutex);
    return lists.stats;
}

}  // namespace rr
