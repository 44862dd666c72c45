/*
 * Scans the rows in order and stops at the first match, so a conditional row placed after an
 * unconditional one of the same tag is never reached.
 */
#include "game/shooting/ImpactTable.h"

#include "game/shooting/Impact.h"

namespace rr {

const ImpactRow* ImpactTable::Match(std::span<const ImpactRow> rows, const Impact& impact) {
    const std::string& tag = impact.tag();
    for (const ImpactRow& row : rows)
        if (row.tag == tag && (!row.applies || row.applies(impact))) return &row;
    return nullptr;
}

}  // namespace rr
