#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAlign.h"

namespace rr {

// A screen-space label drawn from the UI font. `<sprite=N>` in the text
// draws sprite N of `sprites` inline (the coin before a price).
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 36;  // reference units
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::vector<std::shared_ptr<Sprite>> sprites;

    void SetText(std::string s) { text = std::move(s); }
    // Width and height of the text on one line per '\n', in units.
    Vec2 PreferredSize() const;

    void Populate(DrawList& out) override;
};

}  // namespace rr
