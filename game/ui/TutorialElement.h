#pragma once
#include <string>
#include <vector>

#include "platform/anim/SceneEvent.h"

namespace rr {

class GameObject;
class Outline;
class Transform;

// One hint: its id (also its stored-settings key), text, hand and highlights.
struct TutorialElement {
    std::string id;
    std::string tutorialText;
    // Shown instead in a level that fires while the finger is held (empty: the same text).
    std::string holdText;
    GameObject* tutorialParent = nullptr;
    Transform* hand = nullptr;
    Transform* destinationPosition = nullptr;
    float moveSpeed = 1.0f;
    std::vector<Outline*> outlinableObjects;
    SceneEvent openingEvent, closingEvent;
};

}  // namespace rr
