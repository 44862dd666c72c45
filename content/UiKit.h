#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/TextAlign.h"

namespace rr {

class GameObject;
class Image;
class RectTransform;
class Scene;
class Sprite;
class Text;

// Small helpers for building screens out of rectangles, pictures and
// labels, shared by every screen of the content. Pictures let the pointer
// through unless told otherwise; labels never catch it and do not wrap.
class UiKit {
  public:
    static constexpr Vec2 kCentre{0.5f, 0.5f};

    explicit UiKit(Scene& scene) : scene_(scene) {}

    Scene& scene() const { return scene_; }

    // A rectangle of `size` at `position` from its anchor in `parent`.
    RectTransform* Rect(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 size,
                        Vec2 position = {0, 0}, Vec2 pivot = kCentre);
    RectTransform* Rect(const std::string& name, RectTransform* parent, Vec2 anchor, Vec2 size,
                        Vec2 position = {0, 0}, Vec2 pivot = kCentre);
    // A rectangle covering its whole parent.
    RectTransform* Cover(const std::string& name, GameObject* parent);

    Image* Picture(RectTransform* rt, std::shared_ptr<Sprite> sprite, const Color& color,
                   bool catchesPointer = false);
    Text* Label(RectTransform* rt, const std::string& text, float size, const Color& color,
                TextAlign align = TextAlign::MiddleCenter);
    // A label in the display face that never catches the pointer and shrinks
    // a text too long for its rectangle (prices, captions on 3D screens).
    Text* Heading(RectTransform* rt, const std::string& text, float size, const Color& color);
    // A label on its own rectangle, centred in `parent`.
    Text* LabelAt(const std::string& name, GameObject* parent, Vec2 position, Vec2 size,
                  const std::string& text, float fontSize, const Color& color,
                  TextAlign align = TextAlign::MiddleCenter);
    Text* LabelAt(const std::string& name, RectTransform* parent, Vec2 position, Vec2 size,
                  const std::string& text, float fontSize, const Color& color,
                  TextAlign align = TextAlign::MiddleCenter);

  private:
    Scene& scene_;
};

}  // namespace rr
