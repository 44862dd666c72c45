#pragma once

namespace rr {

class Engine;
class GameObject;

// Builds the whole game scene on `engine`: the managers, the camera, the
// course with its stands, lights and points, the crosshair and the player's
// seventeen guns. The engine's systems (tweens, physics, input, renderer, UI,
// audio, services) are made by the caller first; the caller loads the scene
// afterwards. Installs the platform's hub requests unless a hub gateway is
// installed already. Returns the root of the managers.
GameObject* BuildGameScene(Engine& engine);

}  // namespace rr
