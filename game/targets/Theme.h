#pragma once
#include <vector>

#include "game/flow/MechanicState.h"
#include "platform/anim/SceneEvent.h"
#include "platform/core/Math.h"

namespace rr {

class GameObject;

// One environment of the game: scenery, fog, extra objects and the level mechanic.
struct Theme {
    GameObject* theme = nullptr;  // scenery root, shown only while current
    std::vector<GameObject*> stands;
    bool useFog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<GameObject*> additionalObjects;
    MechanicState mechanicState = MechanicState::NORMAL;
    SceneEvent themeEvent;
};

}  // namespace rr
