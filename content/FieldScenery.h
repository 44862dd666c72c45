#pragma once
#include "platform/core/Math.h"

namespace rr {

class GameObject;
class SceneryProps;

// The four themes played out in the open: the lumber yard, the farm, the
// archery field and the plate range.
class FieldScenery {
  public:
    explicit FieldScenery(SceneryProps& props) : props_(props) {}

    void LumberYard(GameObject* root);
    void Farm(GameObject* root);
    void Archery(GameObject* root);
    void PlateRange(GameObject* root);

  private:
    void RoundTree(GameObject* parent, float x, float z, float height);
    void GableRoof(GameObject* parent, float y, float length, float width, float pitch,
                   const Color& color);
    void Barn(GameObject* root);
    void Tractor(GameObject* root);
    void Butt(GameObject* root, float x, float z);
    void Tent(GameObject* root, float x, float z);
    void SandbagWall(GameObject* root, float x0, float x1, float side);
    void Hills(GameObject* root, const Color& color);

    SceneryProps& props_;
};

}  // namespace rr
