// Runs the reader's fuzz target without libFuzzer: a bounded, seeded
// mutation loop over streams our writer and the hand-assembled record forms
// produce. Exits non-zero on the first input that throws anything but a
// DecodeError (a crash or a sanitizer report ends the process by itself).
//
//   rr_nrbf_fuzz [--iterations N] [--seconds S] [--seed X]
//
// Stops at whichever limit comes first; the same seed replays the same inputs.
#ifndef RR_LIBFUZZER

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "services/NrbfWriter.h"
#include "services/RewardedType.h"
#include "services/Value.h"
#include "tests/services/NrbfBytes.h"

// The name and signature are the ones libFuzzer calls, so the same target can be linked with
// either driver.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Zorvad::BoolArray;
using Zorvad::Map;
using Zorvad::RewardedType;
using Zorvad::Value;

// Inputs the pool keeps at most, and the size no mutant grows past.
constexpr size_t kPoolLimit = 256;
// Mutate cuts to this size after its last step, so a string may be longer for a while in between.
constexpr size_t kMaxInput = 64 * 1024;

// Valid streams of different shapes, so that mutants start close to what the reader accepts. The
// list must not be empty, because picking from the pool indexes it without a check.
std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    seeds.push_back(Zorvad::NrbfWriter::Encode(Map{}));

    // Maps within maps: the store holds UNLOCK and CLAIM, and UNLOCK holds further maps keyed by
    // an enum value, one of them with an array of 17 flags.
    Map unlock;
    Map askCount, askIndex, unlocked;
    askCount.Set(RewardedType::Gun, Value(int32_t{2}));
    askIndex.Set(RewardedType::Gun, Value(int32_t{5}));
    BoolArray guns(17, false);
    guns[0] = guns[3] = true;
    unlocked.Set(RewardedType::Gun, Value(guns));
    unlock.Set("askCount", Value(askCount));
    unlock.Set("askIndex", Value(askIndex));
    unlock.Set("unlocked", Value(unlocked));
    unlock.Set("lastUnlocked", Value(RewardedType::Gun));
    Map claim;
    claim.Set("index", Value(int32_t{1}));
    claim.Set("count", Value(int32_t{-1}));
    claim.Set("isTaken", Value(BoolArray{true, false, true}));
    Map store;
    store.Set("UNLOCK", Value(unlock));
    store.Set("CLAIM", Value(claim));
    seeds.push_back(Zorvad::NrbfWriter::Encode(store));

    // One stream with many kinds of value side by side: flag, text, null, empty array, enum and a
    // nested map.
    Map mixed;
    mixed.Set("flag", Value(true));
    mixed.Set("text", Value("shooting range"));
    mixed.Set("none", Value());
    mixed.Set("empty", Value(BoolArray{}));
    mixed.Set("kind", Value(RewardedType::BonusAgain));
    Map nested;
    nested.Set(RewardedType::Claim3x, Value(int32_t{3}));
    nested.Set(RewardedType::None, Value(false));
    mixed.Set("nested", Value(nested));
    seeds.push_back(Zorvad::NrbfWriter::Encode(mixed));

    // Forms another writer may use: null runs and strings by reference.
    namespace t = Zorvad::test;
    seeds.push_back(t::UnlockStoreFixture());
    t::Bytes runs;
    runs.Header(1).HashtableClass(1).HashtableMembers(1, 3, 2, 3);
    // Each array declares three slots and fills them in its own way: a string, a reference back to
    // id 4 and one null here, then a number and a run of two nulls below.
    runs.ObjectArray(2, 3).String(4, "a").Ref(4).Nulls256(1);
    runs.ObjectArray(3, 3).Int(1).Nulls(2).End();
    seeds.push_back(runs.str());
    return seeds;
}

// Every random choice comes from the one generator in a fixed order, which is what makes a seed
// repeatable. Adding, removing or reordering a draw changes all inputs after it for the same seed.
class Mutator {
  public:
    explicit Mutator(uint64_t seed) : rng_(seed) {}

    // Gives 0 to n - 1. Zero is handled apart because n - 1 would wrap to the largest size_t. The
    // standard leaves the distribution's algorithm open, so a seed may give other inputs with
    // another standard library.
    size_t Below(size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_);
    }
    uint8_t Byte() { return static_cast<uint8_t>(Below(256)); }

    // The string is taken by value, so the pool entry it came from stays as it was. One to four
    // steps are applied on top of each other.
    std::string Mutate(std::string s, const std::vector<std::string>& pool) {
        const size_t steps = 1 + Below(4);
        for (size_t i = 0; i < steps; ++i) Step(s, pool);
        if (s.size() > kMaxInput) s.resize(kMaxInput);
        return s;
    }

  private:
    void Step(std::string& s, const std::vector<std::string>& pool) {
        switch (Below(8)) {
            case 0:  // flip one bit
                if (!s.empty()) s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // one byte to a random or telling value
                if (!s.empty()) {
                    static constexpr std::array<uint8_t, 8> kTelling{0,    1,  0x7F, 0x80,
                                                                     0xFF, 11, 9,    16};
                    // Half of the time the byte is random, otherwise it comes from the table.
                    s[Below(s.size())] =
                        static_cast<char>(Below(2) ? Byte() : kTelling[Below(kTelling.size())]);
                }
                break;
            case 2:  // a 32-bit field to an edge value (lengths, ids, counts)
                if (s.size() >= 4) {
                    static constexpr std::array<int32_t, 8> kEdges{
                        0,       -1,      1,  0x7FFFFFFF, static_cast<int32_t>(0x80000000),
                        0x10000, 1 << 28, 255};
                    const int32_t v = kEdges[Below(kEdges.size())];
                    // The last possible start is size - 4, so the four bytes fit; a string of
                    // exactly four gives only 0.
                    const size_t at = Below(s.size() - 3);
                    // The low byte goes first: 0x10000 is written as 00 00 01 00.
                    for (int k = 0; k < 4; ++k)
                        s[at + static_cast<size_t>(k)] =
                            static_cast<char>(static_cast<uint32_t>(v) >> (8 * k));
                }
                break;
            case 3:  // truncate
                // Any length from empty to unchanged can result, so the other cases have to cope
                // with an empty string.
                s.resize(Below(s.size() + 1));
                break;
            case 4: {  // insert random bytes
                const size_t n = 1 + Below(8);
                std::string bytes;
                for (size_t k = 0; k < n; ++k) bytes.push_back(static_cast<char>(Byte()));
                // The + 1 lets the insertion point be the very end, which also works on an empty
                // string.
                s.insert(Below(s.size() + 1), bytes);
                break;
            }
            case 5:  // delete a range
                if (!s.empty()) {
                    const size_t at = Below(s.size());
                    // Removes 1 to 16 bytes without passing the end: with size 20 and at = 18,
                    // only 1 or 2 can go.
                    s.erase(at, 1 + Below(std::min<size_t>(16, s.size() - at)));
                }
                break;
            case 6: {  // splice: our head, another stream's tail
                const std::string& other = pool[Below(pool.size())];
                // Either cut may fall at an end, so the result ranges from nothing to both streams
                // in full.
                const size_t cut = Below(s.size() + 1);
                const size_t from = Below(other.size() + 1);
                s = s.substr(0, cut) + other.substr(from);
                break;
            }
            default:  // repeat a chunk (records defined twice, deep nesting)
                if (!s.empty()) {
                    const size_t at = Below(s.size());
                    const size_t n = 1 + Below(std::min<size_t>(64, s.size() - at));
                    // substr makes its own copy first, so the insertion may land inside the chunk
                    // being repeated.
                    s.insert(Below(s.size() + 1), s.substr(at, n));
                }
                break;
        }
    }

    std::mt19937_64 rng_;
};

// Where a failure leaves the input that caused it.
const char* kFailureFile = "nrbf-fuzz-failure.bin";
// The input being decoded, for the fatal-signal handler.
const char* volatile gInput = nullptr;
// These are globals because a signal handler receives nothing but the signal number.
volatile size_t gInputSize = 0;

// Uses only calls that POSIX allows in a signal handler; streams or printf could take a lock or
// touch a heap that the crash has left broken.
void OnFatal(int sig) {
    const int fd = ::open(kFailureFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        if (gInput) [[maybe_unused]]
            auto n = ::write(fd, gInput, gInputSize);
        ::close(fd);
    }
    const char msg[] = "nrbf fuzz: fatal signal; the input is in nrbf-fuzz-failure.bin\n";
    [[maybe_unused]] auto n = ::write(2, msg, sizeof msg - 1);
    // With the default action restored, raising the signal again ends the process by that signal,
    // so the caller sees a crash and not a normal exit.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Accepts a whole decimal number and leaves out untouched on failure. "12x" fails because the end
// is not reached, and an empty text because nothing was read. The minus sign is refused
// separately, since strtoull would turn "-1" into a huge value.
bool ParseCount(const char* text, uint64_t& out) {
    char* end = nullptr;
    // strtoull sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-') return false;
    out = v;
    return true;
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement, before
// main returns.
void Save(const std::string& input) {
    std::ofstream(kFailureFile, std::ios::binary | std::ios::trunc)
        .write(input.data(), static_cast<std::streamsize>(input.size()));
}

}  // namespace

// Exit codes: 0 when a limit is reached without failure, 1 when an input throws, 2 for bad
// arguments.
int main(int argc, char** argv) {
    uint64_t iterations = 100000, seconds = 10, seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        uint64_t* target = arg == "--iterations" ? &iterations
                           : arg == "--seconds"  ? &seconds
                           : arg == "--seed"     ? &seed
                                                 : nullptr;
        // The order of the tests matters: argv[i + 1] is read only after it is known to exist.
        if (!target || i + 1 >= argc || !ParseCount(argv[i + 1], *target)) {
            std::fprintf(stderr, "usage: %s [--iterations N] [--seconds S] [--seed X]\n", argv[0]);
            return 2;
        }
        ++i;
    }
    std::signal(SIGSEGV, OnFatal);
    // SIGABRT also covers failed asserts and std::terminate.
    std::signal(SIGABRT, OnFatal);
    std::signal(SIGFPE, OnFatal);

    std::vector<std::string> pool = Seeds();
    // Entries below this index are the seeds, and they are never replaced later.
    const size_t seedCount = pool.size();
    Mutator mutator(seed);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    uint64_t done = 0;
    // Each seed as it is, before any mutant.
    for (const std::string& s : pool)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    for (; done < iterations; ++done) {
        // The clock is read once per 256 inputs, the first included, so a run may pass the limit
        // by up to 255 inputs. Stopping on time changes how many inputs run, not what they
        // contain.
        if ((done & 255) == 0 && std::chrono::steady_clock::now() >= deadline) break;
        const std::string input = mutator.Mutate(pool[mutator.Below(pool.size())], pool);
        // The size is set before the pointer, so a handler that finds a pointer also finds the
        // size belonging to it.
        gInputSize = input.size();
        gInput = input.data();
        try {
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        } catch (const std::exception& e) {
            Save(input);
            std::fprintf(stderr, "nrbf fuzz: input %llu (seed %llu) threw \"%s\"; saved to %s\n",
                         static_cast<unsigned long long>(done),
                         static_cast<unsigned long long>(seed), e.what(), kFailureFile);
            return 1;
        } catch (...) {
            Save(input);
            std::fprintf(stderr,
                         "nrbf fuzz: input %llu (seed %llu) threw a non-standard "
                         "exception; saved to %s\n",
                         static_cast<unsigned long long>(done),
                         static_cast<unsigned long long>(seed), kFailureFile);
            return 1;
        }
        // The input is freed at the end of this round, so the handler must not be left pointing at
        // it.
        gInput = nullptr;
        // Mutants that still look like streams feed later rounds.
        if (input.size() > 16 && input[0] == 0 && mutator.Below(64) == 0) {
            // The pool grows to 256 entries; after that a new one overwrites a random grown entry.
            // With five seeds that is an index from 5 to 255.
            if (pool.size() < kPoolLimit)
                pool.push_back(input);
            else
                pool[seedCount + mutator.Below(kPoolLimit - seedCount)] = input;
        }
    }
    gInput = nullptr;
    std::printf("nrbf fuzz: %llu inputs (seed %llu), no failure\n",
                static_cast<unsigned long long>(done), static_cast<unsigned long long>(seed));
    return 0;
}

#endif  // RR_LIBFUZZER
