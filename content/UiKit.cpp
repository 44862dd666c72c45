/*
 * Creates objects under a given parent and puts a rectangle, picture or text on them, with the
 * settings the screens share. Every rectangle comes from the first Rect, and every text goes
 * through Label, so a change in either reaches all the helpers built on it.
 */
#include "content/UiKit.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rr {

// Both anchors sit on one point, so nothing stretches with the parent and sizeDelta is the full
// size.
RectTransform* UiKit::Rect(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 size,
                           Vec2 position, Vec2 pivot) {
    GameObject* o = scene_.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* UiKit::Rect(const std::string& name, RectTransform* parent, Vec2 anchor, Vec2 size,
                           Vec2 position, Vec2 pivot) {
    return Rect(name, parent->gameObject(), anchor, size, position, pivot);
}

// Starts as an empty rectangle in the parent's lower left corner, then moves the upper anchor to
// the opposite corner. The zero size now means no margin added to the parent's area.
RectTransform* UiKit::Cover(const std::string& name, GameObject* parent) {
    RectTransform* rt = Rect(name, parent, {0, 0}, {0, 0});
    rt->anchorMax = {1, 1};
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

// Adds a new Image to the rectangle's own object. The sprite may be null, as it is for the utility
// overlay's dimmer.
Image* UiKit::Picture(RectTransform* rt, std::shared_ptr<Sprite> sprite, const Color& color,
                      bool catchesPointer) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = catchesPointer;
    return image;
}

Text* UiKit::Label(RectTransform* rt, const std::string& text, float size, const Color& color,
                   TextAlign align) {
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = align;
    label->wrap = false;
    // Captions sit on buttons: a tap on the words belongs to the button.
    label->raycastTarget = false;
    return label;
}

// Goes through Label to keep its no-wrap and pointer settings, and takes its default alignment,
// the middle centre.
Text* UiKit::Heading(RectTransform* rt, const std::string& text, float size, const Color& color) {
    Text* label = Label(rt, text, size, color);
    label->display = true;
    label->overflow = Text::Overflow::Shrink;
    return label;
}

Text* UiKit::LabelAt(const std::string& name, GameObject* parent, Vec2 position, Vec2 size,
                     const std::string& text, float fontSize, const Color& color, TextAlign align) {
    return Label(Rect(name, parent, kCentre, size, position), text, fontSize, color, align);
}

Text* UiKit::LabelAt(const std::string& name, RectTransform* parent, Vec2 position, Vec2 size,
                     const std::string& text, float fontSize, const Color& color, TextAlign align) {
    return LabelAt(name, parent->gameObject(), position, size, text, fontSize, color, align);
}

}  // namespace rr
