#pragma once
#include <span>
#include <string_view>

#include "game/shooting/ImpactRow.h"

namespace rr {

class Impact;

// What a projectile does with what it touches, keyed by the touched object's
// tag. Rows are tested in order and the first whose tag and condition match
// applies; rows of one tag stand together. Contacts retire the projectile
// whatever the row; passages through breakable triggers let it fly on.
class ImpactTable {
  public:
    ImpactTable(std::span<const ImpactRow> contacts, std::span<const ImpactRow> passages)
        : contactRows(contacts), passageRows(passages) {}

    std::span<const ImpactRow> contactRows;
    std::span<const ImpactRow> passageRows;

    const ImpactRow* MatchContact(const Impact& impact) const { return Match(contactRows, impact); }
    const ImpactRow* MatchPassage(const Impact& impact) const { return Match(passageRows, impact); }

    // The game's table (GameImpactRows.cpp).
    static const ImpactTable& Game();

  private:
    static const ImpactRow* Match(std::span<const ImpactRow> rows, const Impact& impact);
};

}  // namespace rr
