#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace rr {

class Image;
class RectTransform;

// A presentation aid for recording the game with a keyboard: while A is held
// a pointing finger follows the pointer (tilted while pressed), W and L
// toggle a win or lose overlay. Nothing of it reaches the game's state.
class UtilityController : public Component, public Singleton<UtilityController> {
  public:
    // The finger cursor; its parent is scaled by `pointerDivisor`, so the
    // position below lands it under the pointer.
    Ref<Image> finger;
    // Child 0 the dimming image, 1 the lose badge, 2 the win badge.
    Ref<RectTransform> winLosePanel;

    // Designer values (set by content/).
    float pointerDivisor = 1.2f;
    Vec2 fingerOffset{0, -280};
    float fingerFadeSeconds = 0.2f;
    float pressedTilt = 40;
    float dimAlpha = 0.4f;
    // The dimmer above this alpha counts as an open overlay.
    float openAlpha = 0.1f;
    float dimFadeSeconds = 0.2f;
    float badgeInSeconds = 0.5f;
    float badgeOutSeconds = 0.3f;

    void OnCreate() override;
    void OnFrame() override;

    void OpenWin();
    void OpenLose();
    void Close();
    bool overlayOpen() const;

    // The pointer (pixels from the bottom-left) in canvas units from the
    // screen's centre, halves taken in whole pixels.
    Vec2 PointerInCanvas(const Vec3& pointer) const;

  private:
    Image* Dimmer() const;
    Transform* Badge(int child) const;
    void Open(int badgeChild);
    void Toggle(int badgeChild);
};

}  // namespace rr
