/*
 * Builds the path map under one root object and fills PathManager with what it needs to run it;
 * CupManager gets the gallery's pictures and names. A single spline ties the map together: the
 * road strips are sampled from it, and the nodes, the man and the view rig follow it by fraction.
 * Figures are made of simple shapes, and their animation clips reach the parts by paths such as
 * "body/armR", so part names and tracks must change together. PathManager's lists are filled in
 * index order. The root is switched off at the end, once the map's own screen is built.
 */
#include "content/PathMapContent.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/PathMapDesign.h"
#include "content/SceneKit.h"
#include "content/ScreensDesign.h"
#include "content/ScreensTextures.h"
#include "content/UiKit.h"
#include "game/pathmap/CupManager.h"
#include "game/pathmap/PathManager.h"
#include "game/ui/UIManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RoadStripRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/tween/SplineFollower.h"
#include "platform/tween/SplinePath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {

using P = PrimitiveType;
using Prop = AnimationClip::Property;
namespace dp = design::pathmap;
namespace ds = design::screens;

// Nodes advance evenly along x while a sine sways the road in z, at a constant height. Node 0 lies
// at x = 0, z = 0, because sin(0) is 0.
Vec3 NodePoint(int i) {
    const float x = static_cast<float>(i) * dp::kNodeSpacing;
    return {x, dp::kRoadY,
            dp::kRoadSwing * std::sin(static_cast<float>(i) * dp::kRoadSwingPerNode)};
}

// Makes an empty clip; the callers add the tracks. Looping clips here end on the value they begin
// with, so the repeat shows no jump, and their last key sits at the clip's length.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    return c;
}

// Pointers into the scene for the caller to attach things to; the struct owns none of them.
struct FigureParts {
    GameObject* body = nullptr;
    Transform* hand = nullptr;
    GameObject* gun = nullptr;
};

// A standing figure facing its local +z: legs, body, head and two arms
// (the right hand at the end of "body/armR").
FigureParts Figure(SceneKit& kit, GameObject* root, const Color& shirt, const Color& trousers) {
    // The leg object is the hip joint, 0.9 above the ground, and the thigh hangs with its centre
    // 0.45 below it. Turning the leg therefore swings it from the hip, and its lower end rests at
    // 0.9 - 0.45 - 0.45 = 0.
    for (const auto& [name, x] : {std::pair{"legL", -0.13f}, std::pair{"legR", 0.13f}}) {
        GameObject* leg = kit.Point(name, root, {x, 0.9f, 0});
        kit.Part("thigh", leg, P::Cube, {0, -0.45f, 0}, {0.17f, 0.9f, 0.19f}, trousers);
    }
    // The body's pivot is at hip height too, and the legs are its siblings, not its children. A
    // clip can thus bob or tip the torso, head and arms while the feet stay where they are.
    GameObject* body = kit.Point("body", root, {0, 0.9f, 0});
    kit.Part("torso", body, P::Cube, {0, 0.32f, 0}, {0.48f, 0.64f, 0.28f}, shirt);
    kit.Part("head", body, P::Sphere, {0, 0.84f, 0}, Vec3(0.3f), dp::kSkin);
    FigureParts parts;
    parts.body = body;
    for (const auto& [name, x] : {std::pair{"armL", -0.31f}, std::pair{"armR", 0.31f}}) {
        // The pivot is the shoulder, 0.58 above the hips, with the sleeve and hand hanging below,
        // so a turn of this object raises the whole arm.
        GameObject* arm = kit.Point(name, body, {x, 0.58f, 0});
        kit.Part("sleeve", arm, P::Cube, {0, -0.24f, 0}, {0.12f, 0.48f, 0.12f}, shirt);
        GameObject* hand = kit.Part("hand", arm, P::Sphere, {0, -0.5f, 0}, Vec3(0.12f), dp::kSkin);
        // Compared as text, since name is a plain character pointer here and == on it would
        // compare addresses. The grip is a child of the arm, so what hangs on it follows the arm's
        // swing.
        if (std::string(name) == "armR")
            parts.hand = &kit.Point("grip", arm, {0, -0.55f, 0.05f})->transform();
        (void)hand;
    }
    return parts;
}

// Gives the man three states, Idle, Walk and Pickup, with a trigger for each: "reset", "pistol"
// and "pickup". The clips move his parts and leave the root alone, so they don't fight the
// follower that carries him along the road.
Animator* ManAnimator(GameObject* root) {
    auto* a = root->AddComponent<Animator>();
    const float breath = 2.0f;
    auto idle = Clip("Idle", breath, true);
    // A slow breath: the body sinks by 0.02 and rises again. The 0.9 must match the height at
    // which Figure puts the body, or he would jump when the clip starts.
    idle->AddTrack("body", Prop::LocalPosition,
                   {{0, {0, 0.9f, 0}}, {breath * 0.5f, {0, 0.88f, 0}}, {breath, {0, 0.9f, 0}}});
    // These tracks hold the limbs at zero. Walk and Pickup turn them, so Idle has to put them back
    // itself.
    idle->AddTrack("body/armR", Prop::LocalEuler, {{0, Vec3(0)}, {breath, Vec3(0)}});
    idle->AddTrack("body/armL", Prop::LocalEuler, {{0, Vec3(0)}, {breath, Vec3(0)}});
    idle->AddTrack("legL", Prop::LocalEuler, {{0, Vec3(0)}, {breath, Vec3(0)}});
    idle->AddTrack("legR", Prop::LocalEuler, {{0, Vec3(0)}, {breath, Vec3(0)}});
    const float step = 0.5f;
    auto walk = Clip("Walk", step, true);
    // A negative turn about x swings a hanging limb towards local +z, the way the figure faces.
    // The legs run half a cycle apart, and the left arm moves with the right leg.
    const Vec3 fwd{-30, 0, 0}, back{30, 0, 0};
    walk->AddTrack("legL", Prop::LocalEuler, {{0, fwd}, {step * 0.5f, back}, {step, fwd}});
    walk->AddTrack("legR", Prop::LocalEuler, {{0, back}, {step * 0.5f, fwd}, {step, back}});
    walk->AddTrack("body/armL", Prop::LocalEuler, {{0, back}, {step * 0.5f, fwd}, {step, back}});
    // The pistol held forward.
    walk->AddTrack("body/armR", Prop::LocalEuler, {{0, {-80, 0, 0}}, {step, {-80, 0, 0}}});
    // Plays once: both arms swing from hanging down to 150 degrees, well above the shoulders.
    auto pickup = Clip("Pickup", 0.4f, false);
    pickup->AddTrack("body/armR", Prop::LocalEuler, {{0, Vec3(0)}, {0.4f, {-150, 0, 0}}});
    pickup->AddTrack("body/armL", Prop::LocalEuler, {{0, Vec3(0)}, {0.4f, {-150, 0, 0}}});
    a->AddState({"Idle", idle});
    a->AddState({"Walk", walk});
    a->AddState({"Pickup", pickup});
    a->AddTransition("", "pistol", "Walk");
    a->AddTransition("", "reset", "Idle");
    a->AddTransition("", "pickup", "Pickup");
    a->defaultState = "Idle";
    return a;
}

// Bosses use the same Figure parts with two states: a looping Idle, and Defeat, which "defeat"
// starts and which does not loop.
Animator* BossAnimator(GameObject* root) {
    auto* a = root->AddComponent<Animator>();
    const float t = 1.6f;
    auto idle = Clip("Idle", t, true);
    // The body leans 4 degrees forward and back again, while the arms are held 20 degrees out from
    // the sides; their signs differ because they hang on opposite sides.
    idle->AddTrack("body", Prop::LocalEuler, {{0, Vec3(0)}, {t * 0.5f, {4, 0, 0}}, {t, Vec3(0)}});
    idle->AddTrack("body/armL", Prop::LocalEuler, {{0, {0, 0, -20}}, {t, {0, 0, -20}}});
    idle->AddTrack("body/armR", Prop::LocalEuler, {{0, {0, 0, 20}}, {t, {0, 0, 20}}});
    auto defeat = Clip("Defeat", 0.9f, false);
    // The negative angle tips the upper body backwards by 75 degrees, and the arms fly up past the
    // head. The legs have no track and stay standing.
    defeat->AddTrack("body", Prop::LocalEuler, {{0, Vec3(0)}, {0.9f, {-75, 0, 0}}});
    defeat->AddTrack("body/armL", Prop::LocalEuler, {{0, Vec3(0)}, {0.9f, {-170, 0, 0}}});
    defeat->AddTrack("body/armR", Prop::LocalEuler, {{0, Vec3(0)}, {0.9f, {-170, 0, 0}}});
    a->AddState({"Idle", idle});
    a->AddState({"Defeat", defeat});
    a->AddTransition("", "defeat", "Defeat");
    a->defaultState = "Idle";
    return a;
}

// A trophy: foot, stem, bowl, handles; the second set wears a gem on top.
void Cup(SceneKit& kit, GameObject* holder, int index, const Color& color, bool gem) {
    // The cups of one holder share the same spot, so they are told apart by index and no more than
    // one should be visible at a time.
    GameObject* cup = kit.Point("Cup" + std::to_string(index), holder, {0, 0, 0});
    kit.Part("foot", cup, P::Cylinder, {0, 0.08f, 0}, {0.7f, 0.08f, 0.7f}, color);
    kit.Part("stem", cup, P::Cylinder, {0, 0.4f, 0}, {0.18f, 0.25f, 0.18f}, color);
    kit.Part("bowl", cup, P::Sphere, {0, 0.95f, 0}, {0.9f, 0.8f, 0.9f}, color);
    kit.Part("handles", cup, P::Cube, {0, 1.0f, 0}, {1.3f, 0.14f, 0.14f}, color);
    if (gem) kit.Part("gem", cup, P::Sphere, {0, 1.45f, 0}, Vec3(0.3f), dp::kCupGem);
}

// A cup picture for the gallery in the cup's own colours (the shared trophy icon, tinted).
std::shared_ptr<Sprite> CupPicture(const Color& color) {
    // The shared icon is read and the result goes into a new texture, so other users of the icon
    // keep their untinted picture.
    const std::shared_ptr<Sprite> icon = screens_art::CupIcon();
    const Texture& from = *icon->texture;
    auto tex = std::make_shared<Texture>(from.name + "Tinted", from.width(), from.height());
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            const Color c = from.GetPixel(x, y);
            // Lighter towards the top, like a polished cup.
            const float shade =
                0.75f + 0.25f * static_cast<float>(y) / static_cast<float>(from.height());
            // The icon's shading is multiplied by the cup colour and the row's shade, which runs
            // from 0.75 at y = 0 through 0.875 halfway to just under 1 at the top. Alpha is copied
            // as it is, so the outline does not change.
            tex->SetPixel(
                x, y, {c.r * color.r * shade, c.g * color.g * shade, c.b * color.b * shade, c.a});
        }
    tex->MarkChanged();
    return Sprite::Whole(tex, tex->name);
}

// Builds the map's canvas as a child of the map root, so it shows and hides with the map. The ui
// pointer may be null, and then the caption is still built but not handed over.
void BuildMapScreen(Scene& scene, GameObject* root, PathManager& path, UIManager* ui) {
    UiKit screen(scene);
    GameObject* canvasObject = scene.CreateObject("PathMapCanvas", root);
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->sortingOrder = dp::kCanvasOrder;

    // Catches the finger: nothing under the map can be pressed while it is up.
    screen.Picture(screen.Cover("PathMapBlocker", canvasObject), nullptr, Color::Clear(), true);

    // Starts at PathManager's hidden height, measured from the top centre, so that value must be
    // set before this runs. The text begins empty because the cup's name is not known yet.
    RectTransform* caption = screen.Rect("PathCupName", canvasObject, {0.5f, 1}, dp::kCaptionSize,
                                         {0, path.captionHiddenY});
    screen.Picture(caption,
                   screens_art::RoundedRect(static_cast<int>(dp::kCaptionSize.x),
                                            static_cast<int>(dp::kCaptionSize.y), 60),
                   ds::kPanel);
    screen.Label(
        screen.Rect("PathCupNameText", caption->gameObject(), UiKit::kCentre, dp::kCaptionSize), "",
        dp::kCaptionFont, ds::kGold);
    if (ui) ui->pathCupNameParent = caption;

    RectTransform* next =
        screen.Rect("PathNextButton", canvasObject, {0.5f, 0}, dp::kNextSize, {0, dp::kNextY});
    Image* face = screen.Picture(next,
                                 screens_art::RoundedRect(static_cast<int>(dp::kNextSize.x),
                                                          static_cast<int>(dp::kNextSize.y), 60),
                                 ds::kGreen, true);
    auto* button = next->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    // The handler is named by text, so renaming ClosePathScene in PathManager means changing it
    // here as well.
    button->onClick.AddOperation(path, "ClosePathScene");
    screen.Label(screen.Rect("PathNextCaption", next->gameObject(), UiKit::kCentre, dp::kNextSize),
                 "NEXT", dp::kNextFont, ds::kText);
    path.nextButton = button;
}

// The names are set before the card is looked up, so CupManager has them even when there is no
// gallery card; uiCups then gets no pictures.
void BuildGalleryPictures(Scene& scene, CupManager& cups) {
    GameObject* card = scene.FindIncludingInactive("CupGalleryCard");
    cups.cupNames = dp::kCupNames;
    if (!card) return;
    UiKit screen(scene);
    for (size_t i = 0; i < dp::kCupNames.size(); ++i) {
        // Three cups in the upper row and two in the lower, each row centred on the card. Cup 0
        // lands one column left of centre, at (0 - 1) * kGalleryColumnX, and cup 4 half a column
        // right, at (1 - 0.5) * kGalleryColumnX.
        const int row = i < 3 ? 0 : 1;
        const float inRow = row == 0 ? 3.0f : 2.0f;
        const float column = static_cast<float>(row == 0 ? i : i - 3);
        const float x = (column - (inRow - 1) * 0.5f) * dp::kGalleryColumnX;
        Image* image =
            screen.Picture(screen.Rect("CupPicture" + std::to_string(i), card, UiKit::kCentre,
                                       dp::kGalleryPicture, {x, dp::kGalleryRowY[row]}),
                           CupPicture(dp::kCupColors[i]), Color::White());
        image->preserveAspect = true;
        // Pushed in the order of kCupNames and kCupColors, so one index picks a cup's picture,
        // name and colour; the colours must not be fewer than the names.
        cups.uiCups.push_back(image);
        Text* name = screen.Label(
            screen.Rect("CupName" + std::to_string(i), card, UiKit::kCentre, dp::kGalleryNameSize,
                        {x, dp::kGalleryRowY[row] - dp::kGalleryPicture.y * 0.5f - 35}),
            dp::kCupNames[i], dp::kGalleryNameFont, ds::kText);
        // The name's box has a fixed size, so a long name is made smaller instead of running into
        // its neighbour.
        name->overflow = Text::Overflow::Shrink;
    }
}

}  // namespace

// The two managers are handled independently: without a CupManager the gallery is skipped, and
// without a PathManager the work ends after the gallery. No error is thrown in either case.
void BuildPathMapContent(SceneKit& kit, GameObject& managers) {
    Scene& scene = kit.scene();
    auto* path = managers.GetComponent<PathManager>();
    auto* cups = managers.GetComponent<CupManager>();
    if (cups) BuildGalleryPictures(scene, *cups);
    if (!path) return;

    GameObject* root = kit.Point("PathMap", nullptr, dp::kRoot);
    path->pathScene = root;
    path->walkSeconds = dp::kWalkSeconds;
    path->walkDelay = dp::kWalkDelay;
    path->ceremonyWalkDelay = dp::kCeremonyWalkDelay;
    path->themeSpacing = dp::kThemeSpacing;
    path->themeOffsetX = dp::kThemeOffsetX;
    path->bossOffset = dp::kBossOffset;
    path->captionShownY = dp::kCaptionShownY;

    // The road: one path through every node, walked and drawn by the same fractions.
    std::vector<Vec3> points;
    // The road needs at least two nodes and two samples, because fractions are taken over kNodes -
    // 1 and kRoadSamples - 1. That divisor is what puts the first at 0 and the last exactly at 1.
    for (int i = 0; i < dp::kNodes; ++i) points.push_back(NodePoint(i));
    GameObject* roadObject = kit.Point("Road", root, {0, 0, 0});
    auto* spline = roadObject->AddComponent<SplinePath>();
    spline->SetPoints(points, false, 24);
    std::vector<Vec3> centre;
    // Sampled in the road's own space (the root is only moved, never turned).
    for (int i = 0; i < dp::kRoadSamples; ++i)
        centre.push_back(spline->path().Evaluate(static_cast<float>(i) /
                                                 static_cast<float>(dp::kRoadSamples - 1)));
    GameObject* ahead = kit.Point("RoadAhead", root, {0, 0, 0});
    ahead->AddComponent<MeshRenderer>(nullptr, kit.MaterialFor(dp::kRoadAhead));
    auto* aheadStrip = ahead->AddComponent<RoadStripRenderer>();
    aheadStrip->width = dp::kRoadWidth;
    aheadStrip->SetCentreLine(centre);
    for (Vec3& p : centre) p.y += 0.03f;  // the walked road lies on top
    // Raised by 0.03, this strip does not share a plane with the one below, which would make them
    // flicker. At 70 percent of the width it leaves 15 percent of the road ahead showing along
    // each side.
    GameObject* walked = kit.Point("RoadWalked", root, {0, 0, 0});
    walked->AddComponent<MeshRenderer>(nullptr, kit.MaterialFor(dp::kRoadWalked));
    auto* walkedStrip = walked->AddComponent<RoadStripRenderer>();
    walkedStrip->width = dp::kRoadWidth * 0.7f;
    walkedStrip->SetCentreLine(centre);
    path->pathLine = walkedStrip;

    // The theme blocks, in theme-kind order; the map lays them out in play order.
    GameObject* blocks = kit.Point("ThemeBlocks", root, {0, 0, 0});
    // A block's index in path->themes is its theme kind, so kThemeLooks must keep the order of the
    // kinds.
    for (size_t k = 0; k < dp::kThemeLooks.size(); ++k) {
        const auto& look = dp::kThemeLooks[k];
        GameObject* block = kit.Point("ThemeBlock" + std::to_string(k), blocks, {0, 0, 0});
        // Shifted by half its length, the ground starts at the block's own x = 0 and runs towards
        // +x, so a block is placed by its near end.
        kit.Part("ground", block, P::Cube, {dp::kThemeGround.x * 0.5f, -0.1f, 0}, dp::kThemeGround,
                 look.ground);
        // Props stand at x = 6, 18, 30 and 42, alternating between z = 13 and z = -13 to keep
        // clear of the road, and grow along the way. The last, j = 3, is a cube at (42, -13), 2.1
        // in y scale, with its ball at height 3.9.
        for (int j = 0; j < 4; ++j) {
            const float x = 6.0f + 12.0f * static_cast<float>(j);
            const float z = (j % 2 == 0 ? 1.0f : -1.0f) * 13.0f;
            kit.Part("prop", block, j % 2 == 0 ? P::Cylinder : P::Cube, {x, 1.2f, z},
                     {2.0f, 1.2f + 0.3f * static_cast<float>(j), 2.0f}, look.prop);
            kit.Part("top", block, P::Sphere, {x, 3.0f + 0.3f * static_cast<float>(j), z},
                     Vec3(2.2f), look.accent);
        }
        path->themes.push_back(block);
    }

    // Nodes: 0 base, 1 label, 2 flat marker, 3 every-fifth flag, 4 ring, 5 cup holder.
    const auto disc = screens_art::Disc();
    // Keep the order in which a node's parts are made, since it sets the child numbers listed
    // above. The cup holder comes last because only some nodes have one, so its absence shifts no
    // other number.
    for (int i = 0; i < dp::kNodes; ++i) {
        GameObject* node = kit.Point("Node" + std::to_string(i), root, {0, 0, 0});
        auto* follower = node->AddComponent<SplineFollower>();
        follower->spline = spline;
        // The follower, not the local position of zero given above, sets where a node stands on
        // the road.
        follower->SetPercent(static_cast<float>(i) / static_cast<float>(dp::kNodes - 1));
        kit.Part("Base", node, P::Cylinder, {0, 0.1f, 0},
                 {dp::kNodeRadius * 2, 0.1f, dp::kNodeRadius * 2}, dp::kNodeBase);
        GameObject* label = kit.Point("Label", node, {0, dp::kLabelHeight, 0});
        auto* text = label->AddComponent<WorldText>();
        text->fontSize = dp::kLabelFont;
        text->color = dp::kLabel;
        // A starting label counted from 1. nodeTexts and nodes each get one entry per pass, so the
        // same index fits both.
        text->text = std::to_string(i + 1);
        path->nodeTexts.push_back(text);
        // Turned 90 degrees about x so the disc lies flat, and lifted just above the base so that
        // it does not sink into it.
        GameObject* marker = kit.Point("Marker", node, {0, 0.23f, 0}, {90, 0, 0});
        auto* sprite = marker->AddComponent<SpriteRenderer>();
        sprite->sprite = disc;
        sprite->size = Vec2(dp::kNodeRadius * 1.6f);
        GameObject* flag = kit.Point("FifthMarker", node, {-1.6f, 0, 0});
        kit.Part("pole", flag, P::Cylinder, {0, 1.0f, 0}, {0.08f, 1.0f, 0.08f}, dp::kDark);
        kit.Part("cloth", flag, P::Cube, {0.35f, 1.7f, 0}, {0.7f, 0.45f, 0.05f}, dp::kFifthFlag);
        // Flags are built on each node, not just the fifth ones, and start hidden; this keeps the
        // ring at child 4 throughout.
        flag->SetActive(false);
        // Wider than the base by 0.15 of the node radius all round and set lower, so it shows as a
        // dark rim.
        kit.Part("Ring", node, P::Cylinder, {0, 0.05f, 0},
                 {dp::kNodeRadius * 2.3f, 0.05f, dp::kNodeRadius * 2.3f}, dp::kDark);
        // Nodes 4, 9, 14 and so on, labelled 5, 10, 15, carry the cups. A cup's index is set * 5 +
        // colour, so the third colour with a gem is Cup7; this counts on five colours. They
        // overlap in one place, so they are hidden here.
        if (i % 5 == 4) {
            GameObject* holder = kit.Point("CupHolder", node, {0, 0.25f, 0});
            for (int set = 0; set < 2; ++set)
                for (size_t c = 0; c < dp::kCupColors.size(); ++c)
                    Cup(kit, holder, set * 5 + static_cast<int>(c), dp::kCupColors[c], set == 1);
            for (int c = 0; c < holder->transform().childCount(); ++c)
                holder->transform().GetChild(c)->gameObject()->SetActive(false);
        }
        path->nodes.push_back(follower);
    }

    // Ten bosses, two sets of five; the map puts the shown set on its boss nodes.
    for (size_t b = 0; b < dp::kBossShirts.size(); ++b) {
        GameObject* boss = kit.Point("PathBoss" + std::to_string(b), root, {0, 0, 0});
        boss->transform().SetLocalScale(Vec3(dp::kBossScale));
        Figure(kit, boss, dp::kBossShirts[b], dp::kDark);
        // The animator goes on the boss's root because its track paths start from there. Keep the
        // order of kBossShirts, as it sets the boss's index in the list.
        path->bosses.push_back(BossAnimator(boss));
        boss->SetActive(false);
    }

    // The man, his hand and his pistol.
    GameObject* man = kit.Point("PathMan", root, {0, 0, 0});
    const FigureParts parts = Figure(kit, man, dp::kManShirt, dp::kManTrousers);
    // The pistol hangs on the right hand's grip, so it moves with the arm in each clip without a
    // track of its own.
    GameObject* gun = kit.Point("ManGun", parts.hand->gameObject(), {0, 0, 0});
    kit.Part("barrel", gun, P::Cube, {0, 0, 0.18f}, {0.07f, 0.09f, 0.36f}, dp::kDark);
    kit.Part("grip", gun, P::Cube, {0, -0.1f, 0}, {0.06f, 0.16f, 0.08f}, dp::kDark);
    auto* manFollower = man->AddComponent<SplineFollower>();
    manFollower->spline = spline;
    path->man = ManAnimator(man);
    path->manFollower = manFollower;
    path->manHand = parts.hand;
    path->manGun = gun;

    // The view rides along the road with the man, looking ahead of him.
    GameObject* rig = kit.Point("PathViewRig", root, {0, 0, 0});
    // The rig has its own follower, so the view can be placed on the road separately from the man.
    // The camera keeps a fixed offset within the rig.
    auto* rigFollower = rig->AddComponent<SplineFollower>();
    rigFollower->spline = spline;
    path->viewFollower = rigFollower;
    GameObject* view = kit.Point("PathView", rig, dp::kCameraOffset);
    // Both points are in the rig's space, so their difference is the local viewing direction. They
    // must not coincide or lie one straight above the other, or no rotation can be worked out.
    view->transform().SetLocalRotation(
        glm::quatLookAtLH(glm::normalize(dp::kCameraLookAt - dp::kCameraOffset), math::kUp));
    auto* camera = view->AddComponent<Camera>();
    camera->fieldOfView = dp::kCameraFov;
    camera->depth = 10;  // over the course's camera, which stays at the menu pose
    camera->farClip = 300;
    camera->clearColor = dp::kSky;

    // Runs after the fields above are set. The live UIManager is preferred, with the one on the
    // managers object as a fallback; if neither exists, null is passed.
    BuildMapScreen(scene, root, *path,
                   UIManager::Instance ? UIManager::Instance : managers.GetComponent<UIManager>());
    // Hiding the root also turns off the map's camera and canvas, which would otherwise cover the
    // game from the start.
    root->SetActive(false);
}

}  // namespace rr
