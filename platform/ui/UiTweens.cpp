/*
 * Each function pairs a getter with a setter for one property and hands them to the generic float,
 * Vec2 or Color tween with the end value and duration. The lambdas hold a raw pointer to the
 * component, so it must still exist whenever they run; SetTarget is what ties the tween to it. The
 * colour functions share two templates, while position, fill and light intensity build their pair
 * in place.
 */
#include "platform/ui/UiTweens.h"

#include "platform/render/Light.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
// Takes a pointer to member, so one body serves each component type with a Color field. The setter
// touches only `a` of the live colour, so a change other code makes to r, g or b during the fade
// survives.
template <class T>
Tween FadeOf(T& owner, Color T::*field, float end, float duration) {
    T* p = &owner;
    return Tweens::ToFloat([p, field] { return (p->*field).a; },
                           [p, field](float a) { (p->*field).a = a; }, end, duration)
        .SetTarget(static_cast<Component*>(p));
}

// Writes the whole colour at each step, alpha included, so a Fade on the same component at the
// same time competes with it for alpha and the last one to write wins.
template <class T>
Tween ColorOf(T& owner, Color T::*field, const Color& end, float duration) {
    T* p = &owner;
    return Tweens::ToColor([p, field] { return p->*field; },
                           [p, field](const Color& c) { p->*field = c; }, end, duration)
        .SetTarget(static_cast<Component*>(p));
}
}  // namespace

Tween UiTweens::AnchorPosX(RectTransform& rt, float end, float duration) {
    RectTransform* p = &rt;
    return Tweens::ToFloat([p] { return p->anchoredPosition().x; },
                           [p](float x) { p->SetAnchoredX(x); }, end, duration)
        .SetTarget(static_cast<Component*>(p));
}

Tween UiTweens::AnchorPosY(RectTransform& rt, float end, float duration) {
    RectTransform* p = &rt;
    return Tweens::ToFloat([p] { return p->anchoredPosition().y; },
                           [p](float y) { p->SetAnchoredY(y); }, end, duration)
        .SetTarget(static_cast<Component*>(p));
}

// Sets both axes at each step, so it should not overlap an AnchorPosX or AnchorPosY tween on the
// same rect.
Tween UiTweens::AnchorPos(RectTransform& rt, const Vec2& end, float duration) {
    RectTransform* p = &rt;
    return Tweens::ToVec2([p] { return p->anchoredPosition(); },
                          [p](const Vec2& v) { p->SetAnchoredPosition(v); }, end, duration)
        .SetTarget(static_cast<Component*>(p));
}

Tween UiTweens::Fade(Graphic& g, float end, float duration) {
    return FadeOf(g, &Graphic::color, end, duration);
}
Tween UiTweens::Fade(WorldText& t, float end, float duration) {
    return FadeOf(t, &WorldText::color, end, duration);
}
Tween UiTweens::Fade(SpriteRenderer& s, float end, float duration) {
    return FadeOf(s, &SpriteRenderer::color, end, duration);
}

Tween UiTweens::ColorTo(Graphic& g, const Color& end, float duration) {
    return ColorOf(g, &Graphic::color, end, duration);
}
Tween UiTweens::ColorTo(WorldText& t, const Color& end, float duration) {
    return ColorOf(t, &WorldText::color, end, duration);
}
Tween UiTweens::ColorTo(SpriteRenderer& s, const Color& end, float duration) {
    return ColorOf(s, &SpriteRenderer::color, end, duration);
}

// `end` is passed on without a range check here; each step goes through SetFillAmount.
Tween UiTweens::FillAmount(Image& image, float end, float duration) {
    Image* p = &image;
    return Tweens::ToFloat([p] { return p->fillAmount(); }, [p](float f) { p->SetFillAmount(f); },
                           end, duration)
        .SetTarget(static_cast<Component*>(p));
}

Tween UiTweens::Intensity(Light& light, float end, float duration) {
    Light* p = &light;
    return Tweens::ToFloat([p] { return p->intensity; }, [p](float v) { p->intensity = v; }, end,
                           duration)
        .SetTarget(static_cast<Component*>(p));
}

}  // namespace rr
