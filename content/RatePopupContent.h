#pragma once

namespace rr {

class GameObject;
class Scene;

}  // namespace rr

namespace Zorvad {
class RateAdaptor;
class NotificationAdaptor;
}  // namespace Zorvad

namespace rr {

// The rate adaptor on a child object of the hub, with its pop-up (five star
// buttons and a close button) under it; closing the pop-up removes only
// that child.
Zorvad::RateAdaptor* BuildRatePopup(Scene& scene, GameObject* hubRoot);
// The notification adaptor on the hub's object, with the game's messages.
Zorvad::NotificationAdaptor* BuildNotificationAdaptor(GameObject* hubRoot);

}  // namespace rr
