/*
 * Disables a copy's colliders when its stand carries a Target but is missing from the game
 * manager's target list.
 */
#include "game/targets/OpponentStands.h"

#include <algorithm>

#include "game/flow/GameManager.h"
#include "game/targets/Target.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace rr {

bool OpponentStands::Holds(const Transform* stand) {
    const GameManager* game = GameManager::Instance;
    // Without a game manager no stand counts as an opponent's, so KeepOff changes nothing.
    if (!game || !stand || !stand->gameObject()->GetComponent<Target>()) return false;
    const auto& own = game->targets;
    return std::find(own.begin(), own.end(), stand->gameObject()) == own.end();
}

void OpponentStands::KeepOff(GameObject& copy, const Transform* stand) {
    if (!Holds(stand)) return;
    for (Collider* c : copy.GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
}

}  // namespace rr
