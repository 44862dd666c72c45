/*
 * Checks the geometry that images, text and world labels produce, and the tweens that animate UI,
 * light and sprite values. Most tests build elements on the fixture's canvas, call Start, let the
 * component fill a draw list, and then measure its vertices, covered area or draw commands. The
 * expected pixels come from the canvas drawing at half its units, with the test elements centred
 * on x 270. Two tests need no canvas: one splits text into tokens, the other opens fonts.
 */
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/WorldText.h"
#include "tests/platform/ui/UiFixture.h"

namespace rr {
namespace {

TEST_F(UiFixture, FilledImagesCoverTheirShareOfTheRect) {
    // Radial fills sweep by angle like a clock hand, so their area share
    // matches the fill at each quarter turn.
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float fill;
    };
    RectTransform* rt = Element("bar", canvas, {400, 200});  // 200 x 100 px
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->type = Image::Type::Filled;
    Start();
    const float full = 200.0f * 100.0f;
    // One image is reused, so each case sets all four values again. Horizontal at 0.25 must cover
    // 5000 of 20000 square pixels. The radial cases keep to quarter turns because elsewhere angle
    // and area part ways in a 2:1 rect: an eighth turn from the vertical covers 1250, a sixteenth.
    for (Case c : {Case{Image::FillMethod::Horizontal, 0, true, 0.25f},
                   {Image::FillMethod::Horizontal, 1, true, 0.7f},
                   {Image::FillMethod::Vertical, 0, true, 0.5f},
                   {Image::FillMethod::Vertical, 1, true, 0.1f},
                   {Image::FillMethod::Radial360, 0, true, 0.25f},
                   {Image::FillMethod::Radial360, 1, false, 0.25f},
                   {Image::FillMethod::Radial360, 2, true, 0.5f},
                   {Image::FillMethod::Radial360, 3, false, 0.75f},
                   {Image::FillMethod::Radial360, 0, true, 1.0f},
                   {Image::FillMethod::Horizontal, 0, true, 0.0f}}) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.fill);
        DrawList list;
        image->Populate(list);
        EXPECT_NEAR(list.CoveredArea(), full * c.fill, full * 1e-4f)
            << static_cast<int>(c.method) << " origin " << c.origin << " fill " << c.fill;
    }
    // Horizontal from the left: the quarter sits at the left edge.
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillOrigin = 0;
    image->SetFillAmount(0.25f);
    DrawList list;
    image->Populate(list);
    float maxX = 0;
    for (const auto& v : list.vertices()) maxX = std::max(maxX, v.position.x);
    // The rect spans 170 to 370 in x, so a quarter of its 200 px ends at 220.
    EXPECT_NEAR(maxX, 270 - 100 + 50, 1e-3f);
    // Fill amounts are kept in 0..1.
    image->SetFillAmount(1.7f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    // NaN compares false with both bounds and would slip through a plain clamp, so it needs its
    // own path to 0.
    image->SetFillAmount(NAN);
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

// The banner's image is added first but its canvas has the higher order, so it must be drawn last
// and end up on top. Each image is one quad: vertices 0 to 3 are the green one, 4 to 7 the red
// one.
TEST_F(UiFixture, CanvasesDrawInSortingOrder) {
    GameObject* top = MakeCanvas("banner", 99);
    Element("a", top, {100, 100})->gameObject()->AddComponent<Image>()->color = Color::Red();
    Element("b", canvas, {100, 100})->gameObject()->AddComponent<Image>()->color = Color::Green();
    Start();
    DrawList list;
    ui.Populate(list, 540, 960);
    ASSERT_EQ(list.vertices().size(), 8u);
    EXPECT_EQ(list.vertices()[0].color, (Vec4{0, 1, 0, 1}));
    EXPECT_EQ(list.vertices()[4].color, (Vec4{1, 0, 0, 1}));
}

// A well-formed sprite tag becomes a single token and anything else stays text, one token per
// character. So "<sprite=0> 250" gives a sprite, a space and three digits, 5 in all, while the
// malformed "<sprite=x>" keeps its 10 characters. The euro sign takes several bytes in UTF-8 but
// counts once.
TEST(TextLayout, SpriteTagsBecomeSpriteTokens) {
    struct Case {
        const char* text;
        int sprites;
        size_t tokens;
    };
    for (Case c : {Case{"<sprite=0> 250", 1, 5},
                   {"<sprite index=2>", 1, 1},
                   {"<sprite=x>", 0, 10},
                   {"<b>bold</b>", 0, 11},
                   {"price <sprite=0><sprite=1>", 2, 8},
                   {"€5", 0, 2}}) {
        const auto tokens = TextLayout::Tokenize(c.text);
        int sprites = 0;
        // A token that is not a sprite carries a negative sprite index.
        for (const auto& t : tokens) sprites += t.sprite >= 0;
        EXPECT_EQ(sprites, c.sprites) << c.text;
        EXPECT_EQ(tokens.size(), c.tokens) << c.text;
    }
}

// Measures real glyphs, so the exact widths belong to the font and the checks use ratios and
// tolerances. The test depends on DejaVu Sans being the default font.
TEST_F(UiFixture, TextIsLaidOutFromTheRealFont) {
    Font& font = Font::Default();
    EXPECT_NE(font.path().find("DejaVuSans"), std::string::npos);
    RectTransform* rt = Element("price", canvas, {800, 400});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = 60;
    // The coin has a texture of its own, which lets its quads be told apart from the glyph quads
    // by draw command.
    auto coin = Sprite::Whole(Texture::Solid(Color::Green(), "coin"));
    text->sprites = {coin};
    Start();

    // Longer text measures wider; a wider glyph set measures wider still.
    text->text = "iii";
    const float narrow = text->PreferredSize().x;
    text->text = "WWW";
    const float wide = text->PreferredSize().x;
    EXPECT_GT(narrow, 10);
    EXPECT_GT(wide, narrow * 2);

    text->text = "<sprite=0> 250";
    DrawList list;
    text->Populate(list);
    int spriteQuads = 0;
    // A quad is two triangles, so six indices.
    for (const auto& cmd : list.commands())
        if (cmd.texture == coin->texture) spriteQuads += static_cast<int>(cmd.indexCount / 6);
    EXPECT_EQ(spriteQuads, 1);
    // The space advances the line but adds no quad.
    EXPECT_EQ(list.vertices().size(), 4u * 4u);  // the coin and three digits

    // Right alignment puts the text against the right edge of the rect.
    text->text = "99";
    text->alignment = TextAlign::UpperRight;
    list.Clear();
    text->Populate(list);
    float maxX = 0;
    for (const auto& v : list.vertices()) maxX = std::max(maxX, v.position.x);
    // The 800 unit wide rect is 400 px on screen, so its right edge is 200 from the centre. The
    // tolerance leaves room for the blank margin beside the last glyph.
    EXPECT_NEAR(maxX, 270 + 200, 6);

    // Wrapping at spaces makes more lines.
    text->alignment = TextAlign::UpperLeft;
    text->text = "one two three four five six seven eight nine ten";
    list.Clear();
    text->Populate(list);
    float minY = 1e9f, maxY = -1e9f;
    for (const auto& v : list.vertices()) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    EXPECT_GT(maxY - minY, 60.0f);  // at least two lines of 30 px text
}

// Six tweens run together on four components, two of them on the two axes of one anchored
// position, so neither may overwrite the other's axis.
TEST_F(UiFixture, UiTweensMoveFadeFillAndDim) {
    RectTransform* panel = Element("panel", canvas, {200, 200}, {0, 300});
    auto* image = panel->gameObject()->AddComponent<Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    image->type = Image::Type::Filled;
    image->SetFillAmount(0);
    GameObject* spotObj = engine.scene().CreateObject("spotlight");
    auto* spot = spotObj->AddComponent<Light>();
    spot->intensity = 0;
    GameObject* hand = engine.scene().CreateObject("hand");
    auto* sprite = hand->AddComponent<SpriteRenderer>();
    Start();
    UiTweens::AnchorPosY(*panel, 0, 0.5f).SetEase(Ease::Linear);
    UiTweens::AnchorPosX(*panel, -500, 0.5f);
    UiTweens::Fade(*image, 0.0f, 0.5f);
    UiTweens::FillAmount(*image, 0.8f, 0.5f);
    UiTweens::Intensity(*spot, 4.1f, 1.0f);
    UiTweens::ColorTo(*sprite, Color::Green(), 0.2f);
    engine.RunSeconds(0.25);
    // Falling from 300 to 0 in 0.5 s, the panel is at 150 halfway. It moves 600 units a second, so
    // the tolerance of 15 allows 0.025 s of frame rounding.
    EXPECT_NEAR(panel->anchoredPosition().y, 150, 15);
    // This brings the total to 1.35 s, past the longest tween of 1 s.
    engine.RunSeconds(1.1);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{-500, 0}));
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_FLOAT_EQ(image->color.b, 0.6f);  // a fade leaves the colour alone
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(spot->intensity, 4.1f);
    EXPECT_EQ(sprite->color, Color::Green());

    // Tweens target their component, so the object's tweens are found and killed.
    UiTweens::AnchorPosX(*panel, 500, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(panel->gameObject()));
    // Passing true finishes the tween before removing it, so the panel jumps to 500 without
    // another frame.
    Tweens::KillTarget(panel->gameObject(), true);
    EXPECT_EQ(panel->anchoredPosition().x, 500);
    // A tween on a destroyed element is dropped.
    UiTweens::Fade(*image, 1.0f, 1.0f);
    engine.scene().Destroy(panel->gameObject());
    // Nothing is compared here: the frames just have to run without the tween writing to the
    // destroyed image, which the test must not touch any more either.
    engine.RunFrames(3);
}

// The camera looks along z, so a label facing it lies flat at z 0. Keeping the object's own 70
// degree turn would spread the vertices far along z.
TEST_F(UiFixture, WorldLabelsFaceTheCameraThatDrawsTheirLayer) {
    auto& render = engine.Add<RenderSystem>(engine);
    GameObject* camObj = engine.scene().CreateObject("cam");
    camObj->transform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    // This camera draws all layers but 14, which the label is moved to later on.
    cam->cullingMask = ~(1u << 14);
    GameObject* popup = engine.scene().CreateObject("plusScore");
    popup->transform().SetPosition({0, 2, 0});
    popup->transform().SetEulerAngles({0, 70, 0});  // turned away: still faces the camera
    auto* label = popup->AddComponent<WorldText>();
    label->text = "+10";
    label->fontSize = 50;
    Start();
    FrameData frame;
    render.Build(frame, 540, 960);
    ASSERT_EQ(frame.views.size(), 1u);
    const auto& world = frame.views[0].world;
    ASSERT_EQ(world.vertices().size(), 12u);  // three glyphs
    for (const auto& v : world.vertices()) EXPECT_NEAR(v.position.z, 0, 1e-4f);
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : world.vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_NEAR((minX + maxX) * 0.5f, 0, 0.3f);  // centred on its object
    EXPECT_GT(maxX - minX, 1.0f);                // font size 50: a few units wide

    popup->SetLayer(14);
    // The same frame object is filled again, so the build must also drop the twelve vertices of
    // the previous one.
    render.Build(frame, 540, 960);
    EXPECT_TRUE(frame.views[0].world.empty());
    // Back on a visible layer, so that the empty result below can come from the fade alone: a
    // label with zero alpha adds no geometry.
    popup->SetLayer(0);
    UiTweens::Fade(*label, 0, 0.1f);
    engine.RunSeconds(0.2);
    render.Build(frame, 540, 960);
    EXPECT_TRUE(frame.views[0].world.empty());
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

// The error has to name the path that could not be opened. FAIL returns from the test at once, so
// the default font is looked up just when the exception was thrown. That last check needs
// DejaVuSans.ttf installed on the machine.
TEST(Font, AMissingFileIsAClearError) {
    try {
        Font font("/no/such/font.ttf");
        FAIL() << "opened a missing font";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/font.ttf"), std::string::npos);
    }
    EXPECT_NE(Font::FindDefaultPath().find("DejaVuSans.ttf"), std::string::npos);
}

// The 50 x 100 sprite already has the rect's height, so it is drawn at 50 x 100 px. Stretched over
// the whole rect it would cover 20000 square pixels instead of 5000.
TEST_F(UiFixture, PreservedAspectKeepsTheSpriteShape) {
    RectTransform* rt = Element("portrait", canvas, {400, 200});  // 200 x 100 px
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = Sprite::Whole(std::make_shared<Texture>("boss", 50, 100));
    image->preserveAspect = true;
    Start();
    DrawList list;
    image->Populate(list);
    EXPECT_NEAR(list.CoveredArea(), 50.0f * 100.0f, 1e-2f);  // 1:2, as tall as the rect
}

}  // namespace
}  // namespace rr
