#pragma once
#include "platform/core/Math.h"

namespace rr {

class GameObject;
class SceneryProps;

// The three themes played inside: the bar of bottles, the garage and the
// cell block, each a closed room over the course with its own dressing and
// lights, leaving the lanes and the stands clear.
class IndoorScenery {
  public:
    explicit IndoorScenery(SceneryProps& props) : props_(props) {}

    void Bar(GameObject* root);
    void Garage(GameObject* root);
    void Cell(GameObject* root);

  private:
    void PointLight(GameObject* parent, const Vec3& at, const Color& color, float intensity,
                    float range);
    void BarCounter(GameObject* root);
    void BarTables(GameObject* root);
    void GarageLift(GameObject* root);
    void CellRow(GameObject* root, float side);

    SceneryProps& props_;
};

}  // namespace rr
