#pragma once

namespace rr {

class GameObject;
class Transform;

// The scene points of stage 2, stage 3 or the finish of the course.
struct Stage {
    Transform* targetTr = nullptr;      // where the camera stands for this stage
    GameObject* targetLight = nullptr;  // lit while the stage is played
    Transform* gunPos = nullptr;        // where the gun stands for this stage
};

}  // namespace rr
