#include "game/pathmap/PathManager.h"

#include "game/targets/ThemeManager.h"

namespace rr {

void PathManager::DeclareOperations(OperationTable<PathManager>& ops) {
    ops.Add("OpenPathScene", &PathManager::OpenPathScene);
}

void PathManager::OnCreate() {
    ClaimInstance(this);
}

void PathManager::OnStart() {
    if (ThemeManager::Instance)
        maxLevel = 5 * static_cast<int>(ThemeManager::Instance->themes.size());
}

void PathManager::OpenPathScene() {
    // minimal: completed with the path map
}

}  // namespace rr
