#include "app/TraceDigest.h"

#include <algorithm>

namespace rr {

namespace {
constexpr uint64_t kPrime = 0x100000001b3ull;
}  // namespace

void TraceDigest::AddPath(std::string path, std::string mark) {
    if (path.empty()) return;
    paths_.push_back({std::move(path), std::move(mark)});
    // The longest first, so a folder inside another is replaced whole.
    std::stable_sort(paths_.begin(), paths_.end(),
                     [](const Path& a, const Path& b) { return a.path.size() > b.path.size(); });
}

void TraceDigest::Mix(std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash_ ^= c;
        hash_ *= kPrime;
    }
}

std::string TraceDigest::Normalised(std::string_view line) const {
    std::string out(line);
    for (const Path& p : paths_) {
        // Only where a text starts with the path and it ends there or at a '/':
        // a short relative folder name must not eat into other words.
        for (size_t at = out.find(p.path); at != std::string::npos;) {
            const size_t after = at + p.path.size();
            const bool starts = at > 0 && out[at - 1] == '"';
            const bool ends = after < out.size() && (out[after] == '"' || out[after] == '/');
            if (starts && ends) {
                out.replace(at, p.path.size(), p.mark);
                at = out.find(p.path, at + p.mark.size());
            } else {
                at = out.find(p.path, at + 1);
            }
        }
    }
    return out;
}

void TraceDigest::Add(std::string_view line) {
    if (held_) return;
    bool mentions = false;
    for (const Path& p : paths_) mentions = mentions || line.find(p.path) != std::string_view::npos;
    if (!mentions) {
        Mix(line);
        if (keep_) kept_.emplace_back(line);
    } else {
        const std::string n = Normalised(line);
        Mix(n);
        if (keep_) kept_.push_back(n);
    }
    Mix("\n");
    ++count_;
}

void TraceDigest::Reset() {
    hash_ = kOffset;
    count_ = 0;
    kept_.clear();
}

}  // namespace rr
