#pragma once
#include <memory>
#include <vector>

#include "game/targets/Bottles.h"

namespace rr {

class GameObject;
class PlateKindsKit;
class TargetsManager;

// The bottles theme's content. On every stand's bottles variant: a striped
// fairground shelf with a top tier, and the anchor the arrangements are built
// at; the wood of the player's stands takes shots as misses. The templates:
// per variant one arrangement a stage, a group (tagged "BottleGroup") whose
// direct children are glass bottles ("Pickup") held still until the first hit,
// each shattering on a hard knock into shards that may break its neighbours.
void BuildBottleShelves(PlateKindsKit& kit, TargetsManager& targets,
                        const std::vector<GameObject*>& playerStands);
// Registers the arrangements; returns them by variant, each in stage order.
std::vector<Bottles> RegisterBottleTemplates(const std::shared_ptr<PlateKindsKit>& kit);

}  // namespace rr
