#pragma once

namespace rr {

class Engine;
class GameObject;
class Target;

// How every target group closes the player's stage once its count is done:
// the stage's feedback word, the shooting stops (automatic fire too), the
// stand goes down, and the group's sum goes to the player.
class GroupStageEnd {
  public:
    static constexpr float kFeedbackPoints = 120.0f;

    // `group` names the kind in the trace ("barrels", "plates" …).
    static void Finish(Engine& engine, const GameObject& groupObject, Target& stand,
                       const char* group, int points);
};

}  // namespace rr
