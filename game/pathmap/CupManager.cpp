#include "game/pathmap/CupManager.h"

namespace rr {

void CupManager::DeclareOperations(OperationTable<CupManager>& ops) {
    ops.Add("OpenCup", &CupManager::OpenCup);
    ops.Add("UpdateUICups", &CupManager::UpdateUICups);
}

void CupManager::OnCreate() {
    ClaimInstance(this);
}

void CupManager::OpenCup() {
    // minimal: completed with the cups won every tenth level
}

void CupManager::UpdateUICups() {
    // minimal: completed with the cup gallery pictures
}

}  // namespace rr
