#pragma once
#include <memory>
#include <string>
#include <string_view>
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

    // What a line wider than the rectangle does (lines that do not wrap).
    enum class Overflow {
        Visible,   // runs past the edges
        Shrink,    // the whole text is drawn smaller until it fits (a wallet)
        Ellipsis,  // cut where it no longer fits and ends in "…" (a name)
    };

    std::string text;
    float fontSize = 36;  // reference units
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::vector<std::shared_ptr<Sprite>> sprites;
    // The bold display face (headings, numbers, buttons) instead of the text face.
    bool display = false;
    Overflow overflow = Overflow::Visible;

    // Copied into the text's own room, so writing a line no longer than what
    // it held takes nothing from the heap.
    void SetText(std::string_view s) { text.assign(s.data(), s.size()); }
    void SetText(std::string&& s) { text = std::move(s); }
    void SetText(const char* s) { SetText(std::string_view(s)); }
    // Width and height of the text on one line per '\n', in units.
    Vec2 PreferredSize() const;
    // What is drawn and at which size once `overflow` has fitted it to its rectangle.
    struct Fitted {
        std::string text;
        float fontSize = 0;
    };
    Fitted Fit() const;

    void Populate(DrawList& out) override;

  private:
    // The last fit, kept while the text, the size and the room stay the same.
    mutable std::string fitFor_;
    mutable float fitSize_ = -1, fitRoom_ = -1;
    mutable Fitted fit_;
};

}  // namespace rr
