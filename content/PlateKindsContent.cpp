#include "content/PlateKindsContent.h"

#include <memory>

#include "content/ArcheryContent.h"
#include "content/BarrelContent.h"
#include "content/MetalContent.h"
#include "content/PlateContent.h"
#include "content/PlateKindsKit.h"
#include "game/flow/GameManager.h"
#include "game/targets/TargetsManager.h"

namespace rr {

namespace {
// Places of the parking, archery and plates themes in the default play order.
constexpr int kParkingKind = 7;
constexpr int kArcheryKind = 8;
constexpr int kPlatesKind = 9;
}  // namespace

PlateKindTemplates BuildPlateKindsContent(Scene& scene, GameManager& game, TargetsManager& targets,
                                          const SoundLibrary* sounds) {
    // The templates' factories keep the kit (and its shared materials) alive.
    auto kit = std::make_shared<PlateKindsKit>(scene, sounds);
    BuildMetalContent(*kit, targets, game.targets);
    PlaceArcheryHolders(targets);

    PlateKindTemplates out;
    out.barrels = RegisterBarrelTemplates(kit);
    out.archeryTargets = RegisterArcheryTemplates(kit);
    out.plateTargets = RegisterPlateTemplates(kit);
    targets.barrels = out.barrels;
    targets.archeryTargets = out.archeryTargets;
    targets.plateTargets = out.plateTargets;
    targets.variantLimits[kParkingKind] = static_cast<int>(out.barrels.size());
    targets.variantLimits[kArcheryKind] = static_cast<int>(out.archeryTargets.size());
    targets.variantLimits[kPlatesKind] = static_cast<int>(out.plateTargets.size());
    return out;
}

}  // namespace rr
