#include <gtest/gtest.h>

#include "platform/render/GlRenderer.h"

namespace rr {
namespace {

using Key = GlRenderer::LitKey;

TEST(GlRenderer, LitVariantsKeepOnlyWhatChangesTheirShader) {
    // Outlines: one colour whatever else is asked.
    EXPECT_EQ(Key::Make({.flat = true}).bits,
              Key::Make({.unlit = true, .flat = true, .lights = 3, .fog = true}).bits);
    // Without lighting the lights and the sun do not matter; fog and picture do.
    const Key unlit = Key::Make({.unlit = true, .lights = 2, .spots = 2, .fog = true});
    EXPECT_EQ(unlit.bits, Key::Make({.unlit = true, .fog = true, .vertexSun = true}).bits);
    EXPECT_EQ(unlit.lights(), 0);
    EXPECT_TRUE(unlit.fog());
    EXPECT_FALSE(unlit.textured());
    // The order of sun and lamps is kept; bits past the count, and cones on
    // anything but a lamp, are dropped.
    const Key lit = Key::Make({.lights = 3, .spots = 0b1110, .cones = 0b1101, .vertexSun = true});
    EXPECT_EQ(lit.lights(), 3);
    EXPECT_FALSE(lit.spot(0));
    EXPECT_TRUE(lit.spot(1));
    EXPECT_TRUE(lit.spot(2));
    EXPECT_FALSE(lit.cone(0));
    EXPECT_FALSE(lit.cone(1));
    EXPECT_TRUE(lit.cone(2));
    EXPECT_FALSE(lit.cone(3));
    EXPECT_TRUE(lit.vertexSun());
    // With lamps only there is no sun to work out at the corners.
    EXPECT_FALSE(Key::Make({.lights = 2, .spots = 0b11, .vertexSun = true}).vertexSun());
    EXPECT_NE(Key::Make({.lights = 1}).bits, Key::Make({.lights = 1, .spots = 1}).bits);
    EXPECT_NE(Key::Make({.lights = 1, .spots = 1}).bits,
              Key::Make({.lights = 1, .spots = 1, .cones = 1}).bits);
}

TEST(GlRenderer, AGlintIsItsOwnVariantOnlyWhereALightCanMakeIt) {
    struct Row {
        Key::Parts parts;
        bool glints;
    };
    const Row rows[] = {
        {{.lights = 1, .specular = true}, true},
        {{.lights = 2, .spots = 0b10, .cones = 0b10, .fog = true, .specular = true}, true},
        {{.lights = 1, .vertexSun = true, .specular = true}, true},
        {{.lights = 0, .specular = true}, false},  // nothing to glint
        {{.unlit = true, .lights = 1, .specular = true}, false},
        {{.flat = true, .lights = 1, .specular = true}, false},
    };
    for (const Row& row : rows) {
        Key::Parts dull = row.parts;
        dull.specular = false;
        const Key shiny = Key::Make(row.parts);
        EXPECT_EQ(shiny.specular(), row.glints);
        // Everything else about the draw keys the same as without the glint.
        EXPECT_EQ(shiny.bits & ~Key::kSpecular, Key::Make(dull).bits);
        EXPECT_EQ(shiny.bits != Key::Make(dull).bits, row.glints);
    }
}

}  // namespace
}  // namespace rr
