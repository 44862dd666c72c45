#include <gtest/gtest.h>

#include "content/Textures.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace rr {
namespace {

// The reticle is drawn tinted: its light mark takes the tint, its rim stays dark. Over
// a background of the tint's own colour the rim shows it, over a dark one the mark does.
TEST(Reticle, ALightMarkInADarkRimReadsOnAnyColour) {
    const Texture& tex = *CrossHairSprite()->texture;
    int light = 0, dark = 0;
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); ++x) {
            const Color c = tex.GetPixel(x, y);
            if (c.a < 0.99f) continue;
            light += c.r > 0.9f;
            dark += c.r < 0.1f;
        }
    ASSERT_GT(light, 200);
    EXPECT_GT(dark, light / 2) << "the rim is too thin to show on the tint's colour";
    // The centre dot is lit, so the aim point itself takes the tint.
    const Color centre = tex.GetPixel(tex.width() / 2, tex.height() / 2);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_GT(centre.a, 0.99f);
}

}  // namespace
}  // namespace rr
