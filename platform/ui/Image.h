#pragma once
#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace rr {

// A sprite (or a flat colour) filling its rectangle, optionally cut to a
// fill amount: horizontal, vertical or radial like a clock hand.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);

    void Populate(DrawList& out) override;

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace rr
