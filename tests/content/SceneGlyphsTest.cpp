#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/WorldText.h"
#include "tests/game/flow/FlowFixture.h"

namespace rr::test {
namespace {

// Characters of `text` that `font` would draw as its replacement mark.
std::string Missing(Font& font, const std::string& text) {
    std::string out;
    for (const TextLayout::Token& t : TextLayout::Tokenize(text))
        if (t.sprite < 0 && t.ch > U' ' && !font.Provides(t.ch))
            out += fmt::format(" U+{:04X}", static_cast<uint32_t>(t.ch));
    return out;
}

// Every caption the game's scene writes, on screen or in the world, is drawn
// in its own face: no box where a character should be.
TEST_F(FlowTest, EveryTextOfTheSceneHasItsGlyphsInItsFace) {
    Build();
    int checked = 0;
    engine.scene().Visit(
        [&](GameObject* o) {
            if (auto* t = o->GetComponent<Text>()) {
                Font& font = t->display ? Font::Display() : Font::Default();
                std::string text = t->text;
                if (t->overflow == Text::Overflow::Ellipsis) text += "\u2026";
                EXPECT_EQ(Missing(font, text), "") << o->name << ": \"" << t->text << "\"";
                ++checked;
            }
            if (auto* w = o->GetComponent<WorldText>()) {
                Font& font = w->display ? Font::Display() : Font::Default();
                EXPECT_EQ(Missing(font, w->text), "") << o->name << ": \"" << w->text << "\"";
                ++checked;
            }
            return true;
        },
        true);
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace rr::test
