/*
 * Serves Bullet's allocations from free lists, one per size class, which share a single mutex with
 * the statistics. Allocate writes a header in front of each block, and Free reads it back to find
 * the list the block returns to. Requests too big for the last class skip the lists but are still
 * counted. A constant's initialiser runs Install during static initialisation, which hands both
 * functions to Bullet.
 */
#include "platform/physics/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A free block is poisoned past its link, which stays readable so that the
// leak checker still follows the list.
#define RR_POISON(p, n) \
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(p) + sizeof(Header), (n) - sizeof(Header))
#define RR_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define RR_POISON(p, n) ((void)(p), (void)(n))
#define RR_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace rr {
namespace {

// Every block starts with this; 16 bytes keep what follows 16-aligned.
struct alignas(16) Header {
    std::uint32_t magic;
    std::uint32_t sizeClass;
};
constexpr std::uint32_t kMagic = 0xB11E7A11u;
// Marks a block outside the classes; no class index can equal it.
constexpr std::uint32_t kLarge = 0xFFFFFFFFu;

// Classes of 32 bytes to 1 MiB, each twice the last; larger blocks go to
// and from the system directly (Bullet grows its big arrays rarely).
constexpr int kClasses = 16;
// Class 0 holds 32 bytes, class 5 holds 1024 and class 15, the last, 1048576.
constexpr std::size_t ClassBytes(int c) {
    return std::size_t{32} << c;
}

// Overlays the start of a free block, where its Header was, so the lists need no memory of their
// own.
struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex mutex;
    FreeBlock* free[kClasses] = {};
    BulletHeap::Stats stats;
};

// Built on the first call, so static initialisers elsewhere can already allocate through it.
Pool& ThePool() {
    // Never destroyed: Bullet objects may still go during static teardown.
    static Pool* pool = new Pool;
    return *pool;
}

// The total includes the header: a request for 16 bytes makes 32 and fits class 0, one for 17
// makes 33 and takes class 1. Above the last class the result is -1.
int ClassFor(std::size_t total) {
    for (int c = 0; c < kClasses; ++c)
        if (total <= ClassBytes(c)) return c;
    return -1;
}

void* BulletAlloc(std::size_t size) {
    return BulletHeap::Allocate(size);
}
void BulletFree(void* p) {
    BulletHeap::Free(p);
}

bool g_installed = false;
const bool g_installedBeforeMain = BulletHeap::Install();

}  // namespace

bool BulletHeap::Install() {
    static const bool once = [] {
        ThePool();
        btAlignedAllocSetCustom(&BulletAlloc, &BulletFree);
        g_installed = true;
        return true;
    }();
    (void)g_installedBeforeMain;
    return once;
}

bool BulletHeap::installed() {
    return g_installed;
}

BulletHeap::Stats BulletHeap::stats() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    return pool.stats;
}

// Adds only the shortfall: with 10 blocks free and 16 wanted, 6 come from the system. The limit is
// compared with whole class sizes, header included, so 2048 fills classes 0 to 6.
void BulletHeap::Reserve(std::size_t blocks, std::size_t largestBlock) {
    Pool& pool = ThePool();
    for (int c = 0; c < kClasses && ClassBytes(c) <= largestBlock; ++c) {
        std::size_t have = 0;
        {
            std::lock_guard lock(pool.mutex);
            for (FreeBlock* b = pool.free[c]; b && have < blocks; ++have) {
                b = b->next;
            }
        }
        for (; have < blocks; ++have) {
            auto* b = static_cast<FreeBlock*>(::operator new(ClassBytes(c)));
            std::lock_guard lock(pool.mutex);
            ++pool.stats.fromSystem;
            b->next = pool.free[c];
            pool.free[c] = b;
            RR_POISON(b, ClassBytes(c));
        }
    }
}

void* BulletHeap::Allocate(std::size_t size) {
    const std::size_t total = size + sizeof(Header);
    const int c = ClassFor(total);
    Pool& pool = ThePool();
    Header* h = nullptr;
    {
        std::lock_guard lock(pool.mutex);
        ++pool.stats.taken;
        ++pool.stats.outstanding;
        if (c >= 0 && pool.free[c]) {
            FreeBlock* b = pool.free[c];
            RR_UNPOISON(b, ClassBytes(c));
            pool.free[c] = b->next;
            h = reinterpret_cast<Header*>(b);
        } else {
            ++pool.stats.fromSystem;
        }
    }
    // Taken outside the lock. A class block gets its full class size, not just the total, because
    // it may later serve any request of that class.
    if (!h) h = static_cast<Header*>(::operator new(c >= 0 ? ClassBytes(c) : total));
    h->magic = kMagic;
    h->sizeClass = c >= 0 ? static_cast<std::uint32_t>(c) : kLarge;
    return h + 1;
}

void BulletHeap::Free(void* p) {
    if (!p) return;
    Header* h = static_cast<Header*>(p) - 1;
    if (h->magic != kMagic) {
        // Not one of ours: taken before the heap was installed.
        std::free(p);
        return;
    }
    h->magic = 0;
    Pool& pool = ThePool();
    // Read before the block is linked, since the link overwrites the start of the header.
    const std::uint32_t c = h->sizeClass;
    if (c == kLarge) {
        {
            std::lock_guard lock(pool.mutex);
            --pool.stats.outstanding;
        }
        ::operator delete(h);
        return;
    }
    std::lock_guard lock(pool.mutex);
    --pool.stats.outstanding;
    auto* b = reinterpret_cast<FreeBlock*>(h);
    b->next = pool.free[c];
    pool.free[c] = b;
    RR_POISON(b, ClassBytes(c));
}

}  // namespace rr
