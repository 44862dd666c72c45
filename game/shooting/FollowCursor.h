#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/PointerHandler.h"
#include "platform/physics/ContactListener.h"

namespace rr {

class Transform;

// Lets the player drag its object with the finger along chosen world axes;
// released, the object slides back to where the drag began and can only be
// picked up again once it is there. The object needs a collider to be pressed.
class FollowCursor : public Component, public PointerHandler, public ContactListener {
  public:
    // Which world axes follow the finger; the others stay where the drag began.
    enum class Direction { all = 0, x = 1, xy = 2, y = 3, yz = 4, z = 5, xz = 6 };

    float distance = 0;  // depth from the main camera, computed
    Direction direction = Direction::all;
    Vec3 firstPos{0, 0, 0};  // where the current drag began
    bool staticYPosition = false;
    float yPosition = 0;  // the height kept while dragging with staticYPosition
    bool movable = true;
    bool bullet = false;         // with staticYPosition: placed at once instead of gliding
    bool zimpara = false;        // turned to its working pose when picked up
    Transform* spark = nullptr;  // shown while it rubs against something during a drag

    void OnStart() override;

    void OnPointerPressed(const ObjectPointerEvent& e) override;
    void OnPointerDragged(const ObjectPointerEvent& e) override;
    void OnPointerReleased(const ObjectPointerEvent& e) override;

    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

  private:
    void MeasureDistance();
    bool Follows(int axis) const;
    void ShowSpark(bool shown);

    int touching_ = 0;
};

}  // namespace rr
