#include "content/BreakableThemesContent.h"

#include <memory>

#include "content/BottleContent.h"
#include "content/FarmContent.h"
#include "content/LogContent.h"
#include "content/PlateKindsKit.h"
#include "game/flow/GameManager.h"
#include "game/targets/TargetsManager.h"

namespace rr {

namespace {
// Places of the bottles, logs and farm themes in the default play order.
constexpr int kBottlesKind = 1;
constexpr int kLogsKind = 2;
constexpr int kFarmKind = 3;
// The farm's builder spreads its three objects over four layouts.
constexpr int kFarmLayouts = 4;
}  // namespace

void BuildBreakableThemesContent(Scene& scene, GameManager& game, TargetsManager& targets,
                                 const SoundLibrary* sounds) {
    // The templates' factories keep the kit (and its shared materials) alive.
    auto kit = std::make_shared<PlateKindsKit>(scene, sounds);
    BuildBottleShelves(*kit, targets, game.targets);
    BuildLogHolders(*kit, targets);
    BuildFarmGroups(*kit, targets);

    targets.bottles = RegisterBottleTemplates(kit);
    targets.logs = RegisterLogTemplates(kit);
    targets.breakables = RegisterFarmTemplates(kit);
    targets.variantLimits[kBottlesKind] = static_cast<int>(targets.bottles.size());
    targets.variantLimits[kLogsKind] = static_cast<int>(targets.logs.size());
    targets.variantLimits[kFarmKind] = kFarmLayouts;
}

}  // namespace rr
