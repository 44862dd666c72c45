#pragma once

namespace rr {

class GameObject;
class SceneryProps;

// The two themes set in town: a city street between blocks of buildings and a
// parking lot at dusk, both closed by a building behind the backstop.
class TownScenery {
  public:
    explicit TownScenery(SceneryProps& props) : props_(props) {}

    void City(GameObject* root);
    void Parking(GameObject* root);

  private:
    void StreetEnd(GameObject* root);
    void Bays(GameObject* root, float side, unsigned cars);
    void Barrier(GameObject* root);

    SceneryProps& props_;
};

}  // namespace rr
