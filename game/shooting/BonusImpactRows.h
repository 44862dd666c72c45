#pragma once

namespace rr {

class Impact;

// What the projectile does with the bonus level's objects: the flaps that
// flip, the signs and archery pieces worth their points, and the money burst
// on a broken pickup. Rows of the game's impact table (GameImpactRows.cpp).
namespace bonus_rows {

inline constexpr const char* kFlapTag = "bonus2";
inline constexpr const char* kSignTag = "bonus3";
inline constexpr const char* kArcheryTag = "bonusarcher";

// The money burst at a pickup hit in a bonus level.
void PickupBurst(Impact& i);
void FlapHit(Impact& i);
void SignHit(Impact& i);
void ArcheryPieceHit(Impact& i);

}  // namespace bonus_rows
}  // namespace rr
