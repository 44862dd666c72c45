#pragma once
#include "platform/core/Component.h"
#include "platform/physics/ContactListener.h"

namespace rr {

class ClipPlayer;

// A parking-lot door that swings open while a "Player" collider is inside its
// trigger and closes from wherever it is when that collider leaves.
class QAParking_Door : public Component, public ContactListener {
  public:
    static constexpr const char* kOpenerTag = "Player";

    float AnimSpeed = 1;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    ClipPlayer* anim_ = nullptr;
};

}  // namespace rr
