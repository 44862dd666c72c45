#pragma once
#include "platform/core/Component.h"

namespace rr {

class SpriteRenderer;
class WoodenGroup;

// A painted target on a log: each hit pays its points into the log's group
// and turns its face white.
class WoodenTarget : public Component {
  public:
    static constexpr const char* kTag = "woodenTarget";

    int point = 10;
    WoodenGroup* woodenGroup = nullptr;
    SpriteRenderer* sprite = nullptr;

    void OnStart() override;
    void AddPointToGroup();
};

}  // namespace rr
