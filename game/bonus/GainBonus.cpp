/*
 * Pays a bonus object's points by handing its transform, its point value and a font size to the
 * level manager; without a manager nothing happens.
 */
#include "game/bonus/GainBonus.h"

#include "game/bonus/BonusLevelManager.h"

namespace rr {

namespace {
constexpr float kLabelFont = 40.0f;
}  // namespace

void GainBonus::DeclareOperations(OperationTable<GainBonus>& ops) {
    ops.Add("GainPointInBonus", &GainBonus::GainPointInBonus);
}

void GainBonus::GainPointInBonus() {
    if (BonusLevelManager::Instance)
        BonusLevelManager::Instance->ShowPoint(transform(), point, kLabelFont);
}

}  // namespace rr
