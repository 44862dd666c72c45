/*
 * Hands out type numbers from 1 and remembers whether one type is another, so that a probe runs
 * only when a pair is first met.
 */
#include "platform/core/TypeId.h"

#include <vector>

namespace rr::type_id_detail {

namespace {
TypeId g_next = 1;
// answers[query][dynamic]: 0 not asked yet, 1 yes, 2 no.
std::vector<std::vector<uint8_t>>& Answers() {
    static std::vector<std::vector<uint8_t>> answers;
    return answers;
}
}  // namespace

TypeId Next() {
    return g_next++;
}

bool Is(TypeId dynamic, TypeId query, Probe probe, const Component* sample) {
    if (dynamic == query) return true;
    if (dynamic == 0) return probe(sample);  // not made by AddComponent
    auto& answers = Answers();
    if (answers.size() <= query) answers.resize(query + 1);
    auto& row = answers[query];
    // New cells start at 0, meaning not asked yet. Dynamic type 3 against query 5 uses
    // answers[5][3].
    if (row.size() <= dynamic) row.resize(dynamic + 1, 0);
    uint8_t& a = row[dynamic];
    if (a == 0) a = probe(sample) ? 1 : 2;
    return a == 1;
}

}  // namespace rr::type_id_detail
