/*
 * Draws a pointing hand in code, places it in the scene for up to three hints and fills the
 * tutorial manager's element list and text fields. The text line and its backdrop are made once
 * and shared by the hints, while a hand gets a parent object and a destination of its own. Hands
 * are placed from the poses the guns and camera targets have during the call, so those must be in
 * position before it. A missing gun, camera pose or target drops the hand or highlight, but the
 * hint itself is still added.
 */
#include "content/TutorialContent.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/SceneKit.h"
#include "content/TutorialDesign.h"
#include "game/flow/GameManager.h"
#include "game/shooting/Gun.h"
#include "game/ui/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Outline.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rr {

namespace {
using namespace design::tutorial;

// In pixels. The shapes in HandSprite are laid out on this grid, and its 3:4 ratio also sets the
// hand's width in the world.
constexpr int kHandW = 96, kHandH = 128;

// Signed distance from p to a box with corners of radius r: negative inside, zero on the edge.
// With centre (50, 38), half (28, 34) and r 14, the point (78, 38) gives q = (14, -20), so 14 + 0
// - 14 = 0, right on the edge.
float RoundedBox(Vec2 p, Vec2 centre, Vec2 half, float r) {
    const Vec2 q = glm::abs(p - centre) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Signed distance to a thick line with round ends; h is the nearest spot along it, held to 0..1.
// The points a and b must differ, since their squared distance is the divisor.
float Capsule(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

// A white hand with a dark rim, the index finger pointing up; the fingertip is the pivot.
std::shared_ptr<Sprite> HandSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {
        auto tex = std::make_shared<Texture>("tutorialHand", kHandW, kHandH);
        tex->Fill(Color::Clear());
        const Color rim{0.12f, 0.12f, 0.16f, 1};
        for (int y = 0; y < kHandH; ++y)
            for (int x = 0; x < kHandW; ++x) {
                const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
                float d = RoundedBox(p, {50, 38}, {28, 34}, 14);
                // Taking the smaller distance joins the box and the two capsules into one outline.
                d = std::min(d, Capsule(p, {49, 64}, {49, 112}, 10));
                d = std::min(d, Capsule(p, {22, 40}, {12, 64}, 8));
                // Turns distance into a soft edge one pixel wide: d = 0 gives alpha 0.5, d = -0.5
                // or less gives 1, and from d = 0.5 outwards the pixel stays clear.
                const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (a <= 0) continue;
                Color c = d > -3.5f ? rim : Color::White();
                c.a = a;
                tex->SetPixel(x, y, c);
            }
        tex->MarkChanged();
        auto s = Sprite::Whole(tex, "tutorialHand");
        s->pivot = {49.0f / kHandW, 121.0f / kHandH};
        return s;
    }();
    return sprite;
}

struct HandPath {
    Vec3 from, to, euler;
    float size;
};

// The hint's own objects: its parent (shown while it is open), the hand and its destination.
void Hand(SceneKit& kit, TutorialElement& e, const std::string& name, const HandPath& path) {
    GameObject* parent = kit.scene().CreateObject(name);
    GameObject* hand = kit.Point("hand", parent, path.from, path.euler);
    auto* sprite = hand->AddComponent<SpriteRenderer>();
    sprite->sprite = HandSprite();
    sprite->color = kHandColor;
    // Keeps the texture's proportions: a size of 0.2 gives 0.15 by 0.2.
    sprite->size = {path.size * kHandW / kHandH, path.size};
    GameObject* destination = kit.Point("handDestination", parent, path.to, path.euler);
    parent->SetActive(false);
    e.tutorialParent = parent;
    e.hand = &hand->transform();
    e.destinationPosition = &destination->transform();
}

Outline* Highlight(GameObject* object, float width) {
    auto* outline = object->AddComponent<Outline>();
    outline->outlineColor = kHighlight;
    outline->width = width;
    outline->SetEnabled(false);
    return outline;
}

Vec3 TowardsCamera(const Vec3& p, const Transform& cam) {
    const Vec3 d = cam.position() - p;
    const float len = glm::length(d);
    // A point exactly at the camera has no direction to move in, and the check avoids dividing by
    // zero.
    return len > 0 ? p + d / len * kTowardsCamera : p;
}

// A point in front of a camera pose: `at` is (right, up) at kAimDistance ahead.
Vec3 InFront(const Transform& cam, const Vec2& at) {
    return cam.position() + cam.forward() * kAimDistance + cam.right() * at.x + cam.up() * at.y;
}

GameObject* Line(SceneKit& kit, TutorialManager& tutorial) {
    Scene& scene = kit.scene();
    GameObject* canvas = scene.CreateObject("TutorialCanvas");
    canvas->AddComponent<RectTransform>()->sizeDelta = {1080, 1920};
    auto* c = canvas->AddComponent<Canvas>();
    c->sortingOrder = kCanvasOrder;
    c->scaleMode = Canvas::ScaleMode::Expand;
    GameObject* back = scene.CreateObject("tutorialTextBackground", canvas);
    auto* rt = back->AddComponent<RectTransform>();
    rt->sizeDelta = kLineSize;
    rt->SetAnchoredPosition(kLinePos);
    auto* image = back->AddComponent<Image>();
    image->color = kBackdropColor;
    image->raycastTarget = false;
    GameObject* line = scene.CreateObject("tutorialText", back);
    auto* lineRt = line->AddComponent<RectTransform>();
    // Leaves a margin inside the backdrop: 960 by 140 becomes 920 by 120.
    lineRt->sizeDelta = kLineSize - Vec2(40, 20);
    auto* text = line->AddComponent<Text>();
    text->fontSize = kLineFontSize;
    text->alignment = TextAlign::MiddleCenter;
    text->color = kLineColor;
    tutorial.tutorialText = text;
    tutorial.tutorialTextBackground = image;
    return canvas;
}
}  // namespace

GameObject* BuildTutorialContent(SceneKit& kit, TutorialManager& tutorial, const GameManager& game,
                                 const std::vector<Gun*>& guns) {
    GameObject* canvas = Line(kit, tutorial);
    tutorial.tutorialElements.clear();

    // "0": from a loose bullet of the gun on the bench to its magazine.
    TutorialElement load{"0", kLoadText};
    load.moveSpeed = kLoadSlide;
    const Gun* benchGun = guns.empty() ? nullptr : guns.front();
    if (benchGun && game.gunReloadCamPos && benchGun->magazine && !benchGun->bullets.empty()) {
        const Transform& cam = *game.gunReloadCamPos;
        // The middle bullet of the list, which is known not to be empty here: six bullets give
        // index 3, a single one index 0.
        const GameObject* bullet = benchGun->bullets[benchGun->bullets.size() / 2];
        Hand(
            kit, load, "hint0",
            {TowardsCamera(bullet->transform().position(), cam),
             TowardsCamera(benchGun->magazine->position(), cam), cam.eulerAngles(), kLoadHandSize});
    }
    for (const Gun* gun : guns)
        if (gun && gun->magazine)
            load.outlinableObjects.push_back(
                Highlight(gun->magazine->gameObject(), kHighlightWidth));
    // The element is moved into the list, so its hand and highlights must be filled in before
    // this.
    tutorial.tutorialElements.push_back(std::move(load));

    // "1": a drag up and to the right in front of the first stage's camera.
    TutorialElement aim{"1", kAimText};
    aim.holdText = kHoldAimText;
    aim.moveSpeed = kAimSlide;
    if (const Transform* cam = game.firstGunCamTarget)
        Hand(kit, aim, "hint1",
             {InFront(*cam, kAimFrom), InFront(*cam, kAimTo), cam->eulerAngles(), kAimHandSize});
    if (!game.targets.empty() && game.targets.front())
        aim.outlinableObjects.push_back(Highlight(game.targets.front(), kStandHighlightWidth));
    tutorial.tutorialElements.push_back(std::move(aim));

    // "2": press and hold, in every bonus level.
    TutorialElement hold{"2", kBonusText};
    hold.moveSpeed = kBonusSlide;
    if (const Transform* cam = game.firstGunCamTarget)
        Hand(kit, hold, "hint2",
             {InFront(*cam, kHoldFrom), InFront(*cam, kHoldTo), cam->eulerAngles(), kAimHandSize});
    tutorial.tutorialElements.push_back(std::move(hold));
    return canvas;
}

}  // namespace rr
