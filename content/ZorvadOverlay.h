#pragma once

namespace rr {

class Engine;
class GameObject;

// Builds what the player sees of the stand-in ad service: a canvas above
// everything that covers the game while a full-screen ad shows, with the
// seconds left and, for rewarded ads, a close button. Returns its root.
GameObject* BuildZorvadAdScreen(Engine& engine);

}  // namespace rr
