#pragma once
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace rr {

class RectTransform;
class Graphic;
class Image;
class Text;
class WorldText;
class SpriteRenderer;
class Light;

// Tweens of UI and render properties, built on the generic value tweens.
// Each targets the component it changes, so it stops with it and is found by
// kill or is-tweening on that component's object.
class UiTweens {
  public:
    // Anchored position, one axis or both (reference units).
    static Tween AnchorPosX(RectTransform& rt, float end, float duration);
    static Tween AnchorPosY(RectTransform& rt, float end, float duration);
    static Tween AnchorPos(RectTransform& rt, const Vec2& end, float duration);

    // Alpha only; the colour's other channels are left as they are.
    static Tween Fade(Graphic& g, float end, float duration);
    static Tween Fade(WorldText& t, float end, float duration);
    static Tween Fade(SpriteRenderer& s, float end, float duration);

    static Tween ColorTo(Graphic& g, const Color& end, float duration);
    static Tween ColorTo(WorldText& t, const Color& end, float duration);
    static Tween ColorTo(SpriteRenderer& s, const Color& end, float duration);

    static Tween FillAmount(Image& image, float end, float duration);
    static Tween Intensity(Light& light, float end, float duration);
};

}  // namespace rr
