#pragma once
#include <vector>

namespace rr {

class GameManager;
class GameObject;
class SceneKit;
class TargetsManager;
class ThemeManager;
class Transform;

// The range along +x: ground, lane, backstop, scenery, the loading bench,
// the finish gate, lights and the course's scene points; the player's stands
// come from TargetStandBuilder.
class CourseBuilder {
  public:
    explicit CourseBuilder(SceneKit& kit) : kit_(kit) {}

    // Lays the course out and wires its points into the managers.
    void Build(GameManager& game, TargetsManager& targets, ThemeManager& themes);

    Transform* camera() const { return camera_; }
    Transform* firingPose() const { return firingPose_; }
    Transform* stageOneCamera() const { return stageOneCamera_; }

  private:
    void Ground(GameObject* parent);
    void Backstop(GameObject* parent);
    void Scenery(GameObject* parent);
    void Bench(GameObject* parent);
    void FinishGate(GameObject* parent);
    void Lights(GameObject* parent, GameManager& game);
    void Points(GameObject* parent, GameManager& game);
    void Themes(ThemeManager& themes, GameObject* range);
    GameObject* CrossHair();

    SceneKit& kit_;
    Transform* camera_ = nullptr;
    Transform* firingPose_ = nullptr;
    Transform* stageOneCamera_ = nullptr;
};

}  // namespace rr
