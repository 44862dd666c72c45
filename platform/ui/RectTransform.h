#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rr {

// A rectangle (x, y from its lower-left corner, width, height).
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    bool Contains(const Vec2& p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
};

// Placement of a UI element inside its parent's rectangle, in the canvas's
// reference units with y up. Anchors are fractions of the parent rectangle;
// the anchored position is where the pivot sits relative to the anchors.
// The object's Transform stays the source of truth for where the element
// is, so moving it in world units (a flying coin) and reading its anchored
// position agree; scale and rotation are the Transform's.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Size beyond what the anchors span (the plain size when they meet).
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(const Vec2& p);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

    // This element's rectangle in its own space, relative to its pivot.
    UiRect rect() const;
    // Sets the rect size, keeping the anchors.
    void SetSize(const Vec2& size);
    void SetWidth(float w) { SetSize({w, rect().height}); }
    void SetHeight(float h) { SetSize({rect().width, h}); }

    // The parent's rectangle (zero size at the origin without a parent rect).
    UiRect parentRect() const;
    // World (screen pixel) corners: bottom-left, bottom-right, top-right, top-left.
    void GetWorldCorners(Vec3 (&out)[4]) const;
    // Whether a screen point lies inside the rectangle as drawn.
    bool ContainsScreenPoint(const Vec2& p) const;

    // Re-applies the anchored position after the parent rectangle changed
    // (the window was resized). Called by the layout pass.
    void Reapply();

    void OnCreate() override;

  private:
    Vec2 AnchorReference() const;
    void Sync() const;

    mutable Vec2 anchored_{0, 0};
    mutable Vec3 written_{0, 0, 0};
    mutable bool synced_ = false;
};

}  // namespace rr
