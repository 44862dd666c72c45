#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace rr {

class PlateKindsKit;

// Registers the five set-piece templates of the boss levels (piles of
// breakable pickups for the player, and for a crusher boss a pile of its
// own) and returns their names in set-piece order.
std::vector<std::string> RegisterBonusSetPieces(const std::shared_ptr<PlateKindsKit>& kit);

// What set piece `piece` pays in all: the player's pickups, or the boss's pile.
int SetPiecePoints(size_t piece, bool bossSide);

}  // namespace rr
